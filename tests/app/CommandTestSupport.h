#pragma once

#include "../core/SaveTestSupport.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct RunResult
{
    int status;
    std::string out;
    std::string err;
};

// Tests of the built orlumet's tools on data folders of their own.
class CommandTest : public SaveTest
{
protected:
    // orlumet ARGS with the built resources.
    RunResult Run(const std::string& args)
    {
        const std::string out = (m_scratch.Path() / "out.txt").string();
        const std::string err = (m_scratch.Path() / "err.txt").string();
        const std::string command
            = std::string(ORLUMET_BINARY) + " " + args + " --res-dir " ORLUMET_RES_DIR " >" + out + " 2>" + err;
        const int status = std::system(command.c_str());
        return { WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err) };
    }

    // The career of a data folder as its cloud document, without the save time.
    static std::string CareerDocumentIn(const TempDir& dataDir)
    {
        Restart();
        GuardedKeyStore::OpenStore(dataDir.Str());
        Registry().LoadDataFromLocal();
        auto document = nlohmann::ordered_json::parse(Document());
        GuardedKeyStore::Reset();
        document.erase("saveTime");
        return document.dump();
    }

    TempDir m_scratch;
};
