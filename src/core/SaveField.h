#pragma once

#include "core/SaveState.h"

#include <span>
#include <string_view>
#include <variant>

// How the local save writes a value.
enum class LocalRule
{
    Write,
    WriteWhenNotEmpty,
    DeleteWhenEmpty,
    // The fixed text "Zorvane", never read back.
    WriteConstant,
};

// One value of the saved game: its key, where it lives in SaveState (none for the fixed
// texts), and how each save form treats it.
struct SaveField
{
    using Member = std::variant<std::monostate, int SaveState::*, float SaveState::*, bool SaveState::*,
        std::string SaveState::*>;

    std::string_view key;
    Member member;
    LocalRule local = LocalRule::Write;
    // A member of the cloud document's "player" object.
    bool inPlayer = false;
    // The cloud document always carries the empty text here.
    bool blankInDocument = false;
    // The local load leaves it alone (the count of waiting work starts at 0).
    bool readLocally = true;
    // The cloud document carries it; the desktop's own switches (window, flashing) stay on the
    // device, so a document from another device never changes them.
    bool inDocument = true;

    // The word of its checks in the guarded store: "int" (bools too), "float" or "string".
    std::string_view TypeWord() const;
};

// Every key of the saved game, in the order the local save writes them; the cloud document
// lists its members in the same order.
std::span<const SaveField> SaveFields();

inline constexpr std::string_view kSaveConstantText = "Zorvane";
