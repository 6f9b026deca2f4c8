// The cloud save document and its envelope come from outside (a synced folder, an
// imported file): any text must be refused or read, never crash.
#include "core/SaveDocument.h"

#include "BuildSettings.h"
#include "QuietLog.h"
#include "core/DESEncryption.h"
#include "core/EncryptString.h"
#include "core/GameManager.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    // The text as a document: whatever reads must write a document that reads again.
    if (const auto state = SaveDocument::Read(text); state && !SaveDocument::Read(SaveDocument::Write(*state)))
        __builtin_trap();

    // The text as an envelope, and as an envelope around the text.
    std::string plain;
    DESEncryption::TryDecrypt(text, BuildSettings::kSavePassword, plain);
    GameManager::ResetInstance();
    GameManager::Instance().LoadDataFromServer(text);
    const std::string sealed = EncryptString::Encrypt(text, BuildSettings::kSavePassword);
    if (DESEncryption::TryDecrypt(sealed, BuildSettings::kSavePassword, plain) && plain != text
        && !text.starts_with("\xEF\xBB\xBF"))
        __builtin_trap();
    return 0;
}
