#pragma once
// The File menu's database, table and exchange commands, installed under
// their menu names so that the main window enables them.
namespace vt::app::ui {

void instala_comandos_archivo();

} // namespace vt::app::ui
