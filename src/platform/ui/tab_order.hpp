#pragma once
// The one Tab-order rule of the windows: a form's controls chained in the
// order the window reads, its blocks one after another. Tab passes over a
// control not on show, so a page or a panel that shows only at times is
// listed too. A grid or list in the chain is left by Tab as any control is
// (its cells go by the arrow keys), or the controls after it could only be
// reached through every cell. Of a group of options, Tab stops at the one
// that is on, also when the program turned it on (a mouse click or the
// arrow keys move the stop there already).
#include <initializer_list>
#include <vector>

class QWidget;

namespace vt::platform::ui {

void chain_tab_order(std::initializer_list<std::vector<QWidget*>> blocks);

} // namespace vt::platform::ui
