#pragma once
// Message boxes and input boxes, as the program's prompts use them. The
// computation calls through this interface; the windows install the Qt
// implementation at start, tests install a ScriptedDialogs.
// All texts are Windows-1252 bytes, like every other string of the core.
#include <deque>
#include <string>
#include <vector>

namespace vt::platform {

// SaveDiscardCancel answers Yes (save), No (discard) or Cancel.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, SaveDiscardCancel };
enum class Icon { None, Information, Exclamation, Critical, Question };
enum class Answer { Ok, Cancel, Yes, No };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Text may hold line breaks ("\r\n" or "\n").
    virtual Answer message(const std::string& text, Buttons buttons, Icon icon,
                           const std::string& title) = 0;
    // Returns the typed answer; an empty answer means Cancel.
    virtual std::string input(const std::string& prompt, const std::string& title,
                              const std::string& proposed) = 0;
    // An input box whose answer names a file: the text as typed, in the
    // file system's bytes, so that a letter Windows-1252 lacks is not lost
    // to "?" (the caller keeps it, or refuses it by name). The prompt, title
    // and proposal are Windows-1252 as for input(). The default converts
    // input()'s answer.
    virtual std::string input_name(const std::string& prompt, const std::string& title,
                                   const std::string& proposed);
    // File dialogs: the chosen path, or "" when cancelled. `folder` and the
    // chosen path are paths in the file system's bytes, not Windows-1252
    // text (text::shown_path shows one). `name` presets the
    // file-name box ("*.mdb"). The save dialog asks nothing about an existing
    // file: callers ask. `extension` (without ".") is added to a name typed
    // without one; empty adds nothing.
    virtual std::string open_file(const std::string& title, const std::string& folder,
                                  const std::string& name);
    virtual std::string save_file(const std::string& title, const std::string& folder,
                                  const std::string& name, const std::string& extension);
    // A long piece of work that no window of its own shows: `done` of
    // `total` steps of what `text` says; done >= total ends it. The windows
    // show it only when it lasts. Does nothing by default.
    virtual void progress(const std::string& text, long long done, long long total);
};

// The dialogs in force. Until something is installed, a ScriptedDialogs with
// no script answers (OK / the first button, and empty input).
Dialogs& dialogs();
void set_dialogs(Dialogs* d);  // nullptr restores the default

// Test double: answers from queues and records every call.
class ScriptedDialogs : public Dialogs {
public:
    struct Call {
        bool is_input;
        std::string text;   // message text or prompt
        std::string title;
        std::string proposed;
        Buttons buttons;
        Icon icon;
        bool is_file = false;
    };
    std::deque<Answer> answers;       // for message(); empty: Ok or Yes
    std::deque<std::string> inputs;   // for input(); empty: "" (Cancel)
    std::deque<std::string> files;    // for open_file()/save_file(); empty: ""
    std::vector<Call> calls;
    struct Progress {
        std::string text;
        long long done, total;
    };
    std::vector<Progress> progress_calls;  // progress(), kept apart from calls

    Answer message(const std::string& text, Buttons buttons, Icon icon,
                   const std::string& title) override;
    std::string input(const std::string& prompt, const std::string& title,
                      const std::string& proposed) override;
    std::string open_file(const std::string& title, const std::string& folder,
                          const std::string& name) override;
    std::string save_file(const std::string& title, const std::string& folder, const std::string& name,
                          const std::string& extension) override;
    void progress(const std::string& text, long long done, long long total) override;

private:
    std::string next_file(const std::string& title, const std::string& folder, const std::string& name);
};

// Installs a dialogs object for the lifetime of the guard (tests).
class DialogsGuard {
public:
    explicit DialogsGuard(Dialogs& d) { set_dialogs(&d); }
    ~DialogsGuard() { set_dialogs(nullptr); }
    DialogsGuard(const DialogsGuard&) = delete;
    DialogsGuard& operator=(const DialogsGuard&) = delete;
};

} // namespace vt::platform
