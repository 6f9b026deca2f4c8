#pragma once

#include "BuildSettings.h"

#include <cstdlib>
#include <string>

// Runs tests/tools/check_save.py, the independent reading of the saves, through Debian's
// python (which sees python3-pycryptodome). The secrets go through the environment only.
class SaveChecker
{
public:
    static bool Available()
    {
        return std::system("/usr/bin/python3 -c 'import Cryptodome' >/dev/null 2>&1"
                           " || /usr/bin/python3 -c 'import Crypto.Cipher.DES' >/dev/null 2>&1")
            == 0;
    }

    // Exit status of the checker with these arguments; its report goes to reportFile.
    static int Run(const std::string& arguments, const std::string& reportFile)
    {
        std::string keys;
        for (const auto key : BuildSettings::kGuardKeys)
            keys += (keys.empty() ? "" : ";") + std::string(key);
        setenv("ORLUMET_CHECK_PASSWORD", std::string(BuildSettings::kSavePassword).c_str(), 1);
        setenv("ORLUMET_CHECK_PRIVATE_KEY", std::string(BuildSettings::kGuardPrivateKey).c_str(), 1);
        setenv("ORLUMET_CHECK_KEYS", keys.c_str(), 1);
        const std::string command = "/usr/bin/python3 " ORLUMET_SOURCE_DIR "/tests/tools/check_save.py " + arguments
            + " >" + reportFile + " 2>&1";
        const int status = std::system(command.c_str());
        unsetenv("ORLUMET_CHECK_PASSWORD");
        unsetenv("ORLUMET_CHECK_PRIVATE_KEY");
        unsetenv("ORLUMET_CHECK_KEYS");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};
