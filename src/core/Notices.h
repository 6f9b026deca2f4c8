#pragma once

#include <functional>
#include <memory>
#include <string>

// How the career model and the platform facade show a notice or a tutorial without depending on
// the popups: the game installs its popups here at start-up. Until then (and in tests that
// install nothing) nothing shows, as when a popup cannot be made.
class Notices
{
public:
    using CloseCallback = std::function<void()>;

    virtual ~Notices() = default;

    // A message with one button; backKeyCloses lets the back key close it too.
    virtual void ShowMessage(const std::string& title, const std::string& desc, bool backKeyCloses) = 0;
    // Tutorial index (from 1); onClose runs when the player closes it. False when it could not
    // be shown, and onClose then never runs.
    virtual bool ShowTutorial(int index, CloseCallback onClose) = 0;

    static void Install(std::unique_ptr<Notices> notices);
    // The installed notices, or the null twin that shows nothing.
    static Notices& Get();
    // Back to the null twin (tests).
    static void Reset();
};

// Shows nothing: no popup could be made.
class NullNotices : public Notices
{
public:
    void ShowMessage(const std::string&, const std::string&, bool) override { }
    bool ShowTutorial(int, CloseCallback) override { return false; }
};
