// The Printer and Preview commands, the page files and the preview window.
#include <string>
#include <unistd.h>
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/print_target.hpp"
#include "platform/surface.hpp"
#include "platform/ui/preview_canvas.hpp"
#include "platform/ui/preview_window.hpp"
#include "platform/ui/print_protocol.hpp"
#include "platform/ui/printer_surface.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <filesystem>

using namespace vt::platform;
using namespace vt::platform::ui;
namespace fs = std::filesystem;

namespace {

void settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A chart window with one page layout or with portrait and landscape.
class PageWindow : public ChildWindow, public PreviewClient {
public:
    std::vector<int> printed;
    std::vector<int> previewed;
    std::vector<int> pages_drawn;
    std::vector<Destino> destinos;
    int activations = 0;
    void Form_Activate() override { ++activations; }
    void ap37_Click(int i) override {
        printed.push_back(i);
        comando_imprimir(*this, i, [this](Surface& s, Destino d) { draw(s, d); });
    }
    void vp36_Click(int i) override {
        previewed.push_back(i);
        comando_vista_previa(*this, i, [this](Surface& s, Destino d) { draw(s, d); });
    }
    void draw(Surface& s, Destino d) {
        pages_drawn.push_back(impresion().pagina_previa);
        destinos.push_back(d);
        s.line(0, s.scale_height() / 2, s.scale_width(), s.scale_height() / 2, 0);
    }
};

struct PreviewFixture : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("vt_preview_test_" + std::to_string(::getpid()));
    Folders saved = folders();
    MainWindow main;
    PageWindow* page = nullptr;
    ScriptedDialogs script;
    DialogsGuard guard{script};

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
        folders().ruta_temp = dir.string() + "/";
        folders().ruta_programa = dir.string() + "/";
        impresion() = EstadoImpresion{};
        install_print_targets();
        main.resize(1000, 750);
        main.show();
        page = new PageWindow;
        page->show_window();
        vista_previa().cliente = [this]() -> PreviewClient* { return page; };
        vista_previa().ancho_pantalla = 14000;
        vista_previa().alto_ventana = 10000;
        settle();
    }
    void TearDown() override {
        vista_previa().quit();
        vista_previa().cliente = nullptr;
        impresion() = EstadoImpresion{};
        folders() = saved;
        fs::remove_all(dir);
    }
    bool page_file(int n) const { return fs::exists(dir / ("tmp_" + std::to_string(n) + ".bmp")); }
};

} // namespace

TEST_F(PreviewFixture, PagesAreNumberedThroughTheRunAndCleanedUp) {
    page->vp36_Click(0);
    settle();
    ASSERT_TRUE(page_file(1));
    EXPECT_EQ(impresion().destino, Destino::previa);
    EXPECT_EQ(page->destinos, std::vector<Destino>{Destino::previa});
    EXPECT_EQ(impresion().tipo_pagina, "U");
    const QImage img(QString::fromStdString((dir / "tmp_1.bmp").string()));
    EXPECT_EQ(img.width() * lienzo_previa().twips_per_pixel_x(), 18000);
    EXPECT_EQ(QColor(img.pixel(img.width() / 3, img.height() / 2)), QColor(Qt::black))
        << "the page drew on the canvas it was given";
    EXPECT_TRUE(vista_previa().shown());
    EXPECT_TRUE(vista_previa().page_loaded());
    EXPECT_EQ(vista_previa().caption(), "Preview");

    page->vp36_Click(2);
    settle();
    EXPECT_TRUE(page_file(2));
    EXPECT_EQ(impresion().tipo_pagina, "H");
    vista_previa().vo36_Click();  // Go Back
    EXPECT_FALSE(page_file(2));
    EXPECT_FALSE(vista_previa().shown());

    page->vp36_Click(1);
    settle();
    EXPECT_TRUE(page_file(3)) << "numbers go on after Go Back";
    EXPECT_EQ(QImage(QString::fromStdString((dir / "tmp_3.bmp").string())).height() *
                  lienzo_previa().twips_per_pixel_y(),
              18000);
    EXPECT_EQ(borra_paginas_previa(folders().ruta_temp), 2);
    EXPECT_FALSE(page_file(1));
    EXPECT_FALSE(page_file(3));
}

TEST_F(PreviewFixture, PrintFromThePreviewGoesBackToTheWindowWithItsPageKind) {
    page->vp36_Click(1);
    settle();
    script.answers = {Answer::Cancel};
    vista_previa().im36_Click();
    EXPECT_EQ(page->printed, std::vector<int>{1});
    EXPECT_FALSE(vista_previa().shown());
    ASSERT_EQ(script.calls.size(), 1u);
    const std::string device = impresora().device_name();
    EXPECT_EQ(script.calls[0].text, "Printing Portrait in \r" + device);
    EXPECT_EQ(script.calls[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(script.calls[0].icon, Icon::Information);
    EXPECT_EQ(impresion().destino, Destino::impresora);
    EXPECT_EQ(page->destinos, std::vector<Destino>{Destino::previa}) << "Cancel draws no page";
    EXPECT_TRUE(page_file(1)) << "the page file stays";

    if (impresora().to_pdf()) {
        const fs::path pdf = impresora().pdf_file();
        EXPECT_FALSE(fs::exists(pdf)) << "Cancel prints nothing";
        EXPECT_EQ(pdf.parent_path(), dir) << "the PDF goes to the working folder";
        // The printer object was made before this test's folder: follow it.
        impresora().follow_default_printer();
    }
    script.answers = {Answer::Ok};
    page->ap37_Click(0);
    EXPECT_EQ(script.calls.back().text, "Printing in \r" + impresora().device_name());
    EXPECT_EQ(impresora().orientation(), 2);
    EXPECT_EQ(page->destinos.back(), Destino::impresora);
    if (impresora().to_pdf()) {
        EXPECT_TRUE(fs::exists(impresora().pdf_file()));
    }
}

TEST_F(PreviewFixture, ActivationWhilePrintingHidesThePreview) {
    page->vp36_Click(0);
    settle();
    comando_sin_pagina(Destino::impresora);  // a Printer command with nothing to print
    vista_previa().Form_Activate();
    EXPECT_FALSE(vista_previa().shown());
    settle();
    EXPECT_EQ(page->activations, 2) << "the window under the preview is active again";
}

TEST_F(PreviewFixture, ZoomStaysBetweenOneAndTwo) {
    page->vp36_Click(0);
    settle();
    PreviewWindow& v = vista_previa();
    EXPECT_EQ(v.zoom_previa(), 1);
    EXPECT_FALSE(v.vscroll()->isVisible());
    for (int i = 0; i < 5; ++i) v.zo36_Click();
    EXPECT_EQ(v.zoom_previa(), 2);
    EXPECT_TRUE(v.vscroll()->isVisible());
    EXPECT_TRUE(v.hscroll()->isVisible());
    EXPECT_NEAR(v.page_holder()->width(), 2 * v.viewport()->width(), 2);
    EXPECT_GT(v.hscroll()->maximum(), 0);
    v.hscroll()->setValue(v.hscroll()->maximum());
    EXPECT_LT(v.page_holder()->x(), 0) << "the scroll bar moves the page";
    for (int i = 0; i < 5; ++i) v.zo37_Click();
    EXPECT_EQ(v.zoom_previa(), 1);
    EXPECT_FALSE(v.vscroll()->isVisible());
    EXPECT_EQ(v.hscroll()->maximum(), 0);
    EXPECT_EQ(v.page_holder()->pos(), QPoint(0, 0));
}

TEST_F(PreviewFixture, PortraitPagesStandTallNearTheMiddle) {
    page->vp36_Click(1);
    settle();
    const QRect vp = vista_previa().viewport()->geometry();
    EXPECT_GT(vp.height(), vp.width());
    EXPECT_NEAR(vp.left(), 0.35 * vista_previa().width(), 2);
    page->show_window();  // the user goes back to the chart window
    page->vp36_Click(2);
    settle();
    const QRect wide = vista_previa().viewport()->geometry();
    EXPECT_GT(wide.width(), wide.height());
    EXPECT_NEAR(wide.left(), 0.02 * vista_previa().width(), 2);
}

TEST_F(PreviewFixture, SaveCopiesThePageOnlyWhenANameWasChosen) {
    page->vp36_Click(0);
    settle();
    const fs::path target = dir / "saved.bmp";
    for (const char* chosen : {"", "*.bmp"}) {
        vista_previa().elige_archivo = [&](const std::string&, const std::string&) { return std::string(chosen); };
        vista_previa().gu36_Click();
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    std::string title;
    vista_previa().elige_archivo = [&](const std::string& t, const std::string&) {
        title = t;
        return target.string();
    };
    vista_previa().gu36_Click();
    vista_previa().gu36_Click();  // an existing file is replaced
    EXPECT_EQ(title, "Definir Nombre del Archivo BMP para Guardar");
    EXPECT_EQ(fs::file_size(target), fs::file_size(dir / "tmp_1.bmp"));
}

TEST_F(PreviewFixture, NextPageDrawsTheFollowingPageAndDropsTheLastFile) {
    impresion().pagina_previa = 1;
    page->vp36_Click(0);
    settle();
    vista_previa().SSCommand5_Click();
    settle();
    EXPECT_FALSE(page_file(1));
    EXPECT_TRUE(page_file(2));
    EXPECT_EQ(page->pages_drawn, (std::vector<int>{1, 2}));
    EXPECT_TRUE(vista_previa().page_loaded());
    vista_previa().SSCommand6_Click();
    settle();
    EXPECT_FALSE(page_file(2));
    EXPECT_EQ(page->pages_drawn.back(), 1);
}

TEST_F(PreviewFixture, ScrollStepsFollowTheRangeOnlyOnceBothBarsHaveMoved) {
    page->vp36_Click(0);
    settle();
    PreviewWindow& v = vista_previa();
    v.zo36_Click();
    const int small = v.hscroll()->singleStep(), large = v.hscroll()->pageStep();
    v.hscroll()->setValue(v.hscroll()->maximum());
    v.zo36_Click();
    EXPECT_EQ(v.hscroll()->singleStep(), small) << "one bar moved: the steps stay";
    EXPECT_EQ(v.hscroll()->pageStep(), large);
    v.vscroll()->setValue(v.vscroll()->maximum());
    v.zo36_Click();
    for (QScrollBar* s : {v.hscroll(), v.vscroll()}) {
        ASSERT_GT(s->maximum(), 0);
        EXPECT_EQ(s->pageStep(), s->maximum() / 2);
        EXPECT_EQ(s->singleStep(), s->maximum() / 5);
    }
}
