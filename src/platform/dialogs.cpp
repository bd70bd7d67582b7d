/*
 * Gives the program one current Dialogs object to ask through, with a scripted one standing in
 * while none is set. The scripted object shows nothing: it records each call, then takes the reply
 * from the front of a queue filled beforehand, or a fixed default when the queue is empty. The
 * base class's file and progress methods do nothing, and its file methods return an empty name.
 */
#include "platform/dialogs.hpp"

#include "platform/text.hpp"

namespace vt::platform {
namespace {
// Not owned: the object set must outlive its use here, and setting null brings the fallback back.
Dialogs* g_current = nullptr;
ScriptedDialogs& fallback() {
    static ScriptedDialogs d;
    return d;
}
} // namespace

Dialogs& dialogs() { return g_current ? *g_current : fallback(); }
void set_dialogs(Dialogs* d) { g_current = d; }

Answer ScriptedDialogs::message(const std::string& text, Buttons buttons, Icon icon,
                                const std::string& title) {
    calls.push_back({false, text, title, {}, buttons, icon});
    if (!answers.empty()) {
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    // An empty queue agrees to the question; queued answers are returned without checking that
    // they fit the buttons.
    return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel || buttons == Buttons::SaveDiscardCancel
               ? Answer::Yes
               : Answer::Ok;
}

std::string ScriptedDialogs::input(const std::string& prompt, const std::string& title,
                                   const std::string& proposed) {
    calls.push_back({true, prompt, title, proposed, Buttons::OkCancel, Icon::None});
    // With nothing queued the reply is empty; `proposed` is recorded but never returned.
    if (inputs.empty()) return {};
    std::string s = inputs.front();
    inputs.pop_front();
    return s;
}

std::string Dialogs::input_name(const std::string& prompt, const std::string& title, const std::string& proposed) {
    return text::path_from_field(input(prompt, title, proposed));
}

std::string Dialogs::open_file(const std::string&, const std::string&, const std::string&) { return {}; }
std::string Dialogs::save_file(const std::string&, const std::string&, const std::string&, const std::string&) {
    return {};
}

void Dialogs::progress(const std::string&, long long, long long) {}

void ScriptedDialogs::progress(const std::string& text, long long done, long long total) {
    progress_calls.push_back({text, done, total});
}

// Opening and saving share the `files` queue, so names must be queued in the order they will be
// asked for.
std::string ScriptedDialogs::next_file(const std::string& title, const std::string& folder,
                                       const std::string& name) {
    calls.push_back({false, folder, title, name, Buttons::OkCancel, Icon::None, true});
    if (files.empty()) return {};
    std::string s = files.front();
    files.pop_front();
    return s;
}

std::string ScriptedDialogs::open_file(const std::string& title, const std::string& folder,
                                       const std::string& name) {
    return next_file(title, folder, name);
}

std::string ScriptedDialogs::save_file(const std::string& title, const std::string& folder,
                                       const std::string& name, const std::string&) {
    return next_file(title, folder, name);
}

} // namespace vt::platform
