#pragma once
// The date picker's drawing surface: the control composes its whole face in
// memory and copies it to the screen in one block, so it never flickers.
// OffScreenDC keeps the drawing rules (captioned fills, 3-D cells, caption
// placement); a SurfaceBackend supplies the pixels (a Qt image in the
// window library, a recorder in the tests). Colours are 0xBBGGRR with red in
// the low byte; a colour with the top bit set names a system colour by its
// index in the low byte.
#include "platform/color.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace vt::platform {

// A rectangle in pixels of the control, right and bottom exclusive.
struct CalRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const CalRect&) const = default;
};

// A font described by its attributes; the surface keeps the attributes in
// force when it was selected, so later changes need a new selection.
struct CalFont {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    int weight = 400;
    int charset = 0;
    bool operator==(const CalFont&) const = default;
};
using CalFontRef = std::shared_ptr<CalFont>;

inline constexpr Color kSystemColorFlag = static_cast<Color>(0x80000000u);
inline constexpr Color kSysBtnFace = kSystemColorFlag | 15;
inline constexpr Color kSysBtnShadow = kSystemColorFlag | 16;
inline constexpr Color kSysBtnHighlight = kSystemColorFlag | 20;

struct TextSize {
    int width = 0, height = 0;
};

// What the surface needs of the graphics system.
class SurfaceBackend {
public:
    virtual ~SurfaceBackend() = default;
    // Makes a surface of the size; its content is undefined until painted.
    virtual void create(int width, int height) = 0;
    virtual TextSize text_extent(const std::string& text, const CalFont& font) = 0;
    // Fills `box` with `back` and writes `text` at (x, y) cut at the box.
    virtual void opaque_text(const CalRect& box, Color back, int x, int y, const std::string& text,
                             Color fore, const CalFont* font) = 0;
    // RGB value of a system colour index (button face 15, shadow 16, highlight 20).
    virtual Color system_color(int index) = 0;
    // Copies a rectangle of the surface to the same place on the screen.
    virtual void copy_to_screen(int left, int top, int width, int height) = 0;
};

// A system colour resolved to RGB through the backend.
Color translate_color(Color color, SurfaceBackend& backend);

class OffScreenDC {
public:
    explicit OffScreenDC(SurfaceBackend& backend) : backend_(backend) {}
    OffScreenDC(const OffScreenDC&) = delete;
    OffScreenDC& operator=(const OffScreenDC&) = delete;

    Color BackColor() const { return back_; }
    void BackColor(Color rgbNew) { back_ = rgbNew; }
    Color TextColor() const { return text_; }
    void TextColor(Color rgbNew) { text_ = rgbNew; }
    // Selects a copy of the font's attributes; no font changes nothing.
    void Font(const CalFont* NewFont);
    Color ThreeDFaceColor() const { return face_; }
    Color ThreeDHighlightColor() const { return highlight_; }
    Color ThreeDShadowColor() const { return shadow_; }

    void Initialize(int CtlWidth, int CtlHeight);
    // CaptionAlign: 0 centred/middle, 1 left/middle, 2 right/middle, 3..5 the
    // same at the top, 6..8 at the bottom; other values place it as 0.
    void FillRect(int nLeft, int nTop, int nWidth, int nHeight, Color rgbColor,
                  const std::string& sCaption, int CaptionAlign);
    // Appearance 0 raised, 1 flat, 2 sunken, 3 selected, other: black edges.
    void Draw3DRect(int nLeft, int nTop, int nWidth, int nHeight, const std::string& sCaption,
                    int CaptionAlign, int Appearance);
    void InvertRect(int, int, int, int) {}
    // Width or height -1 stands for the whole surface.
    void BlastToScreen(int Left, int Top, int Width, int Height);

    SurfaceBackend& backend() { return backend_; }

private:
    SurfaceBackend& backend_;
    bool initialized_ = false;
    int mcxCtlWidth = 0;
    int mcyCtlHeight = 0;
    Color back_ = 0xFFFFFF;
    Color text_ = 0;
    bool has_font_ = false;
    CalFont font_;
    Color face_ = 0;
    Color highlight_ = 0;
    Color shadow_ = 0;
};

} // namespace vt::platform
