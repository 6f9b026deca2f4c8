// Bad input to the tools and the game: one line on stderr, the exit status, and the save as it was.
#include "CommandTestSupport.h"
#include "engine/services/CloudEntryFormat.h"
#include "engine/storage/AtomicFile.h"

#include <functional>
#include <map>
#include <sys/stat.h>

namespace
{
// Every file of the save and the cloud under a folder, with a digest of its bytes ("folder" for
// a folder); empty when it is missing. The sign-in records the cloud tools keep are no save.
std::map<std::string, std::string> FilesIn(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    std::error_code ec;
    // With an error code, a missing folder gives the end iterator instead of an exception, so the
    // map stays empty. The digests are compared only within this process, which is all that
    // std::hash promises to keep equal.
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
        if (!entry.path().filename().string().starts_with("game-services"))
            files[entry.path().string()] = entry.is_regular_file()
                ? std::to_string(std::hash<std::string>()(ReadFile(entry.path())))
                : std::string("folder");
    return files;
}

// Replaces every occurrence of a text. The search goes on behind the inserted text, so a
// replacement that contains the searched text is not replaced again: "a" to "aa" turns "aba" into
// "aabaa". The searched text must not be empty, because an empty one is found at every position.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Builds the same starting state for each case of the table below: the test calls SetUp and
// TearDown itself in every round, so SetUp must work on a scratch folder that an earlier round has
// already filled.
class BadInputTest : public CommandTest
{
protected:
    // A machine with a career (level 7, money 500) whose cloud folder holds a further one
    // (level 9, money 90000), and a copy of the shipped tables that a case may damage.
    void SetUp() override
    {
        CommandTest::SetUp();
        std::error_code ec;
        // Empties the scratch folder, so that no document, damaged table or store of the round
        // before reaches this one. The plain copy of the tables further down also depends on it,
        // since copy_file fails on a target that exists.
        for (const auto& entry : fs::directory_iterator(m_scratch.Path()))
            fs::remove_all(entry.path(), ec);
        // The count restarts with the folder, so the first document of every case is
        // document-1.txt, the name that the expected messages contain.
        m_documents = 0;
        m_data = m_scratch.Path() / "data";
        m_cloud = m_scratch.Path() / "cloud";
        fs::create_directories(m_cloud);
        // The registry holds one career at a time, so the cloud's career is made and written out
        // first, and the local one then takes its place in memory.
        Career(9, 90000);
        GuardedKeyStore::Reset();
        std::string error;
        // The cloud entry is encoded and written directly, without a push, so these cases do not
        // depend on the push command working.
        ASSERT_TRUE(engine::WriteFileAtomically((m_cloud / "TessalineSaveData.kv").string(),
            engine::services::EncodeCloudEntry(Registry().GetSaveData()), error));
        Career(7, 500);
        ASSERT_TRUE(GuardedKeyStore::OpenStore(m_data.string()).store == nullptr);
        ASSERT_TRUE(Registry().SaveGameData());
        // Closes the store before a command, which is another process, opens the same data folder.
        GuardedKeyStore::Reset();
        // Parsed once per round as the sound document that DocumentWith copies and changes. The
        // ordered type keeps the members in the order in which they were written.
        m_document = nlohmann::ordered_json::parse(Document());
        fs::create_directories(m_scratch.Path() / "res" / "XML");
        // Only these copies are damaged by ChangeTable; the shipped tables stay whole for the
        // cases that use them.
        for (const auto& entry : fs::directory_iterator(fs::path(ORLUMET_RES_DIR) / "XML"))
            fs::copy_file(entry.path(), m_scratch.Path() / "res" / "XML" / entry.path().filename());
    }

    // Makes a new career and adds the difference to the wanted values, so the result does not
    // depend on what MakeCareer starts with: from level 5, a wanted 9 adds 4.
    static void Career(int level, int money)
    {
        Restart();
        MakeCareer();
        Player().AddLevel(level - Player().level());
        Player().AddMoney(money - Player().money());
    }

    // The career's document with one member changed (nullptr: removed), encrypted, in a file.
    std::string DocumentWith(const std::string& member, const char* value)
    {
        // Works on a copy, so the document kept by the fixture stays undamaged.
        auto document = m_document;
        // The prefix "player." is 7 characters long: "player.grade" changes "grade" inside the
        // player object. The plain "player" lacks the dot, so it names the member at the top, and
        // removing it takes away the whole object.
        const bool inPlayer = member.starts_with("player.");
        auto& object = inPlayer ? document["player"] : document;
        const std::string name = inPlayer ? member.substr(7) : member;
        // The value is stored as a JSON string even when it looks like a number, which is why the
        // refusals quote it, as in "77".
        if (value)
            object[name] = value;
        else
            object.erase(name);
        return Encrypted(document.dump());
    }

    // Writes each document to a new numbered file and gives its path. It takes any plain text, so
    // a case can also encrypt something that is no career, such as {}.
    std::string Encrypted(const std::string& plain)
    {
        const std::string file = (m_scratch.Path() / ("document-" + std::to_string(++m_documents) + ".txt")).string();
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the command reads it.
        std::ofstream(file) << EncryptString::Encrypt(plain, BuildSettings::kSavePassword) << "\n";
        return file;
    }

    // The store of the data folder changed by hand.
    void ChangeStore(const std::function<void(engine::IKeyValueStore&)>& change)
    {
        // Opens the SQLite store itself, not through GuardedKeyStore, so a value can be removed
        // while its check entry stays, or a check while its value stays.
        auto store = engine::CreateSqliteKeyValueStore(m_data.string()).store;
        change(*store);
        // The change must be on disk before the command reads the store in its own process.
        ASSERT_TRUE(store->Flush());
    }

    // A table of the copied resources changed by hand.
    void ChangeTable(const char* file, const std::string& from, const std::string& to)
    {
        const fs::path path = m_scratch.Path() / "res" / "XML" / file;
        // The text is read in full before the same path is opened again, since that opening
        // truncates the file.
        const std::string text = ReadFile(path);
        // Fails when the shipped table no longer contains the text; otherwise the case would run
        // on an undamaged table.
        ASSERT_NE(text.find(from), std::string::npos) << from;
        std::ofstream(path, std::ios::trunc) << Replaced(text, from, to);
    }

    // orlumet ARGS exactly as given, with {data}, {cloud}, {scratch}, {res} filled in; one that
    // waits for ever (a window nobody sees) is stopped.
    RunResult RunAsGiven(const std::string& args, const std::string& env = "")
    {
        const std::string out = (m_scratch.Path() / "out.txt").string();
        const std::string err = (m_scratch.Path() / "err.txt").string();
        // The environment text stands first, so it can be an assignment or a whole "env -u" call
        // that starts timeout. Input comes from /dev/null, so a command cannot wait for the
        // keyboard. One that timeout stops after 60 seconds exits with 124, which matches no
        // expected status.
        const std::string command
            = env + " timeout 60 " ORLUMET_BINARY " " + Fill(args) + " </dev/null >" + out + " 2>" + err;
        const int status = std::system(command.c_str());
        return { WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err) };
    }

    // Only these four markers are replaced and other braces stay as they are. The table of cases
    // can therefore be written with markers and filled in when a case runs.
    std::string Fill(std::string text) const
    {
        text = Replaced(text, "{data}", m_data.string());
        text = Replaced(text, "{cloud}", m_cloud.string());
        text = Replaced(text, "{res}", (m_scratch.Path() / "res").string());
        return Replaced(text, "{scratch}", m_scratch.Path().string());
    }

    fs::path m_data;
    fs::path m_cloud;
    // The document of the career that SetUp made, before a case changes a member.
    nlohmann::ordered_json m_document;
    // How many documents the current round has written; it numbers their files.
    int m_documents = 0;
};

// Runs every case on a fresh machine and compares the whole of stderr, the exit status and the
// files of the data and cloud folders before and after.
TEST_F(BadInputTest, EachGetsOneLineItsStatusAndTheSaveStaysAsItWas)
{
    struct Case
    {
        const char* name;
        // A function and not a plain string, because SetUp empties the scratch folder at the start
        // of each round: files made while the table is built would be gone before the command
        // runs.
        std::function<std::string()> prepare; // gives the command's arguments
        int status;
        std::string line; // the whole of stderr, with {data} and the others filled in
        std::string env = "";
    };
    const std::string withData = " --data-dir {data} --res-dir " ORLUMET_RES_DIR;
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
    // Gives a function that writes the changed document when its round comes. The inner lambda
    // copies what it uses, because it is called long after this call's parameters have ended; the
    // value may stay a pointer, as the cases pass string literals or nullptr.
    const auto import = [&](const std::string& member, const char* value)
    { return [=, this] { return "save import " + DocumentWith(member, value) + withData; }; };
    // Builds the full line for a refused document. The file is number 1 because each import case
    // writes a single document after SetUp has reset the count.
    const auto refused = [](const std::string& problem)
    {
        return "{scratch}/document-1.txt is not a career this game can hold: " + problem
            + ". The local save is unchanged.\n";
    };
    // The option or argument stands in front of this text, as in "--data-dir: the name is empty
    // (is a shell variable unset?) (see --help)".
    const std::string usage = " is empty (is a shell variable unset?) (see --help)\n";
    // The command run on a data folder whose store file is garbage, or whose cloud save is cut.
    const auto onGarbageStore = [&](const std::string& command)
    {
        return [=, this]
        {
            // Truncating first leaves nothing of the real database, not even its header, so SQLite
            // does not recognise the file. The damage is done before the files are recorded, so
            // the garbage itself must survive the command.
            std::ofstream(m_data / "prefs.sqlite3", std::ios::trunc) << std::string(3000, '#');
            return command + withData;
        };
    };
    const std::string garbageStore
        = "The store {data}/prefs.sqlite3 is damaged (file is not a database); it is left as it is.\n";
    const auto onDamagedCloud = [&](const std::string& command)
    {
        return [=, this]
        {
            // One appended byte is enough: the content no longer matches the checksum, though
            // everything that was written before is still there.
            std::ofstream(m_cloud / "TessalineSaveData.kv", std::ios::app) << "x";
            return command + " --cloud-dir {cloud}" + withData;
        };
    };
    const std::string damagedCloud = "The cloud save in {cloud} is damaged (its file does not match its checksum); "
                                     "nothing changed. An earlier copy may be in its history (\"orlumet cloud "
                                     "status\").\n";
    const auto onChangedStore = [&](std::function<void(engine::IKeyValueStore&)> change)
    {
        // The change is copied into the function that is returned, since the parameter ends with
        // this call while the function waits in the table for its round.
        return [=, this]
        {
            ChangeStore(change);
            return "save show" + withData;
        };
    };
    // The first case points XDG_DATA_HOME into the scratch folder, so a run that took the empty
    // name for the default data folder would leave a "home" folder there, which is looked for at
    // the end of every round.
    const Case cases[] = {
        { "empty --data-dir", [&] { return "save import " + DocumentWith("player.level", "3") + " --data-dir \"\""; },
            2, "--data-dir: the name" + usage, "XDG_DATA_HOME={scratch}/home" },
        { "empty --res-dir", [] { return "save show --data-dir {data} --res-dir \"\""; }, 2,
            "--res-dir: the name" + usage },
        { "empty --cloud-dir", [] { return "cloud status --data-dir {data} --cloud-dir \"\""; }, 2,
            "--cloud-dir: the name" + usage },
        { "empty export file", [&] { return "save export \"\"" + withData; }, 2, "FILE: the name" + usage },
        { "seed of 2^64", [] { return "autoplay --careers 1 --seed 18446744073709551616 --data-dir {data}"; }, 2,
            "--seed: Value 18446744073709551616 is not a whole number from 0 to 18446744073709551615 (see --help)\n" },
        { "seed of 2^70", [] { return "autoplay --careers 1 --seed 1180591620717411303424 --data-dir {data}"; }, 2,
            "--seed: Value 1180591620717411303424 is not a whole number from 0 to 18446744073709551615 (see "
            "--help)\n" },
        { "import without player", import("player", nullptr), 2, refused("it has no \"player\" object") },
        { "import of {}", [&] { return "save import " + Encrypted("{}") + withData; }, 2,
            refused("it has no \"player\" object") },
        { "import of a grade without a row", import("player.grade", "77"), 2,
            refused("player.grade: \"77\" is outside 1 to 12") },
        { "import of money abc", import("player.money", "abc"), 2,
            refused("player.money: \"abc\" is not a whole number from -2147483648 to 2147483647") },
        { "import of money 2^40", import("player.money", "1099511627776"), 2,
            refused("player.money: \"1099511627776\" is not a whole number from -2147483648 to 2147483647") },
        { "import of money -5", import("player.money", "-5"), 2,
            refused("player.money: \"-5\" is outside 0 to 2147483647") },
        { "import of level 0", import("player.level", "0"), 2,
            refused("player.level: \"0\" is outside 1 to 2147483647") },
        { "import of HP -100", import("player.hp", "-100"), 2,
            refused("player.hp: \"-100\" is outside 0 to 2147483647") },
        { "import of an impossible date", import("adventureChargeTime", "2026:2:30:10:0:0"), 2,
            refused("adventureChargeTime: \"2026:2:30:10:0:0\" is not a date and time "
                    "(year:month:day:hour:minute:second)") },
        { "import of a folder",
            [&]
            {
                // Made in the scratch folder beside the data and cloud folders, so it does not
                // appear in the files that are compared.
                fs::create_directories(m_scratch.Path() / "folder");
                return "save import {scratch}/folder" + withData;
            },
            2, "{scratch}/folder is a folder, not a file; the local save is unchanged.\n" },
        { "import of an endless device", [&] { return "save import /dev/zero" + withData; }, 2,
            "/dev/zero is not a regular file (a device, a FIFO or a socket); the local save is unchanged.\n" },
        { "import of a FIFO",
            [&]
            {
                ::mkfifo((m_scratch.Path() / "fifo").c_str(), 0644);
                // Nothing ever writes to this FIFO, so a command that opened it for reading in the
                // usual way would hang until the time limit. The expected answer is possible only
                // if the kind of file is looked at first.
                return "save import {scratch}/fifo" + withData;
            },
            2, "{scratch}/fifo is not a regular file (a device, a FIFO or a socket); the local save is unchanged.\n" },
        { "import of 2 MB",
            [&]
            {
                // 2u << 20 is 2097152 bytes, twice the limit of 1 MiB that the message names.
                std::ofstream(m_scratch.Path() / "huge.txt") << std::string(2u << 20, 'A');
                return "save import {scratch}/huge.txt" + withData;
            },
            2, "{scratch}/huge.txt is larger than 1 MiB; the local save is unchanged.\n" },
        { "verify of a damaged store", onGarbageStore("save verify"), 1, garbageStore },
        { "show of a damaged store", onGarbageStore("save show"), 1, garbageStore },
        { "verify of a missing store", [] { return "save verify --data-dir {scratch}/nothing"; }, 1,
            "There is no saved career in {scratch}/nothing (no prefs.sqlite3).\n" },
        { "show of an empty store",
            [&]
            {
                // Leaves the store file in place without entries, which is reported differently
                // from a folder that has no store file.
                ChangeStore(
                    [](auto& s)
                    {
                        for (const auto& k : s.Keys())
                            s.DeleteKey(k);
                    });
                return "save show" + withData;
            },
            1, "The store in {data} holds no saved career: it is empty.\n" },
        { "show with a value gone", onChangedStore([](auto& s) { s.DeleteKey("money"); }), 1,
            "The save in {data} is damaged: money: the value is missing (its check is still there); \"orlumet save "
            "verify\" lists every entry.\n" },
        { "show with a check gone", onChangedStore([](auto& s) { s.DeleteKey("level_encryption_check"); }), 1,
            "The save in {data} is damaged: level: its check is missing; \"orlumet save verify\" lists every "
            "entry.\n" },
        { "show with an unknown key", onChangedStore([](auto& s) { s.SetInt("jackpot", 1); }), 1,
            "The save in {data} is damaged: jackpot: not a key of the saved game; \"orlumet save verify\" lists "
            "every entry.\n" },
        { "pull of a damaged cloud save", onDamagedCloud("cloud pull"), 2, damagedCloud },
        { "status of a damaged cloud save", onDamagedCloud("cloud status"), 2, damagedCloud },
        { "status of a missing cloud folder",
            [] { return "cloud status --cloud-dir {scratch}/unmounted --data-dir {data}"; }, 2,
            "The cloud folder {scratch}/unmounted does not exist; nothing changed.\n" },
        { "push over a further career", [&] { return "cloud push --cloud-dir {cloud}" + withData; }, 2,
            "The cloud's career (level 9, grade 5, money 90000) is further than the local one (level 7, grade 5, "
            "money 500); use --force to replace it anyway (it is kept in the cloud's history); nothing is pushed to "
            "{cloud}.\n" },
        { "autoplay without its resources",
            [] { return "autoplay --careers 1 --res-dir {scratch}/nores --data-dir {data}"; }, 2,
            "The resource folder {scratch}/nores does not exist; point --res-dir at the game's res/ folder.\n" },
        { "the game on an empty resource folder",
            [&]
            {
                // The folder exists but is empty, so the message names the first missing table
                // instead of a missing folder, as in the case before.
                fs::create_directories(m_scratch.Path() / "emptyres");
                return "--headless --frames 1 --res-dir {scratch}/emptyres --data-dir {data}";
            },
            2,
            "The resource folder {scratch}/emptyres does not hold the game: XML/Grades.xml: the table is missing\n" },
        { "a screenshot into a missing folder",
            [&] { return "--headless --frames 1 --screenshot {scratch}/none/a.png" + withData; }, 2,
            "Cannot write the picture {scratch}/none/a.png: the folder {scratch}/none does not exist.\n" },
        { "an event story without the test panel",
            [&] { return "--headless --frames 1 --scene 3 --event-story" + withData; }, 2,
            "--event-story needs --test-mode (see --help)\n" },
        { "the game without a display", [&] { return std::string(withData); }, 2,
            "No display could be opened: DISPLAY and WAYLAND_DISPLAY are not set. Run with --headless to play "
            "without a window.\n",
            noDisplay },
        { "the gallery without a display", [&] { return "gallery" + withData; }, 2,
            "No display could be opened: DISPLAY and WAYLAND_DISPLAY are not set. Run with --headless to play "
            "without a window.\n",
            noDisplay },
        { "a table that is a folder",
            [&]
            {
                // The copied file has to go first, because a folder cannot be created where a file
                // of that name stands.
                fs::remove(m_scratch.Path() / "res/XML/Grades.xml");
                fs::create_directories(m_scratch.Path() / "res/XML/Grades.xml");
                return std::string("data check --res-dir {res}");
            },
            2, "XML/Grades.xml: the table is a folder, not a file\n" },
        { "a grade index written twice",
            [&]
            {
                // Gives the fifth row the key of the fourth, so the message must name the repeated
                // key and both rows.
                ChangeTable("Grades.xml", "<index>5</index>", "<index>4</index>");
                return std::string("data check --res-dir {res}");
            },
            2, "XML/Grades.xml: row 5, the key 4 is written twice, in rows 4 and 5 (the first counts)\n" },
        { "a negative experience",
            [&]
            {
                // The "<" after the number ends the match, so a longer value such as 2400 is left
                // alone.
                ChangeTable("Grades.xml", "<experience>240<", "<experience>-240<");
                return std::string("data check --res-dir {res}");
            },
            2, "XML/Grades.xml: row 2, element \"experience\": -240 is negative\n" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The test framework has already called SetUp once before the test body; this call starts
        // the round afresh, and the TearDown at the end of the loop pairs with it.
        SetUp();
        const std::string args = c.prepare();
        // Recorded after the preparation, so damage done on purpose counts as the state to keep,
        // and only what the command itself changes is a failure.
        const auto data = FilesIn(m_data);
        const auto cloud = FilesIn(m_cloud);
        // RunAsGiven fills the markers in the arguments but not in the environment, so that text
        // is filled here.
        const RunResult run = RunAsGiven(args, Fill(c.env));
        EXPECT_EQ(run.status, c.status) << run.err;
        // Equality and not a search, so a second line or an extra warning fails the case too.
        EXPECT_EQ(run.err, Fill(c.line));
        // Comparing the maps finds files that were added, removed or rewritten, since both the
        // paths and the digests must agree.
        EXPECT_EQ(FilesIn(m_data), data);
        EXPECT_EQ(FilesIn(m_cloud), cloud);
        EXPECT_FALSE(fs::exists(m_scratch.Path() / "home"));
        // Asking about a store that is not there must not create its folder.
        EXPECT_FALSE(fs::exists(m_scratch.Path() / "nothing"));
        TearDown();
    }
}

} // namespace
