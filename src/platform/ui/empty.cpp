// Keeps the window library non-empty while its first windows are written.
namespace vt::ui { void library_anchor() {} }
