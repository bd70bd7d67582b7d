#pragma once
// The cover window Frmportada: shown by the program's entry after Main,
// it checks the screen, chooses the profile and waits for Start, which runs
// the start routine and then hides the cover. From then on it plays no part.
// Create it after Main(): its load reads CONFIG.TXT in the program folder.
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace vt::settings::ui {

class Frmportada : public QWidget {
public:
    explicit Frmportada(QWidget* parent = nullptr);

    QLabel* Image1() { return imagen_; }
    QPushButton* SSCommand1() { return inicio_; }
    QLabel* Label4() { return video_; }

    // The Start button: hourglass, start routine, hide. When a required
    // font is missing the program ends instead.
    void inicio_Click();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Form_Load();
    void Form_Activate();

    QLabel* imagen_;
    QPushButton* inicio_;
    QLabel* video_;
};

// Installs the window layer's font table as the font hooks of the start.
void instala_fuentes_ventanas();

} // namespace vt::settings::ui
