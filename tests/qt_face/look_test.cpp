// The application's look and the face's fonts: palette, size rule, font values, box sizes, Thai.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>

#include "qt_face/fonts.h"
#include "qt_face/look.h"

namespace qt_face {
namespace {

TEST(Look, EnsureAppKeepsTheOneApplicationWithTheFaceLook) {
    QApplication* app = ensure_app();
    EXPECT_EQ(ensure_app(), app);
    EXPECT_EQ(QApplication::style()->name(), QString("fusion"));
    const QPalette palette = QApplication::palette();
    EXPECT_EQ(palette.color(QPalette::Window), QColor("#0A0E16"));
    EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Text), QColor("#F4EFE6"));
    EXPECT_EQ(palette.color(QPalette::Highlight), QColor("#E8B86D"));
    EXPECT_EQ(palette.color(QPalette::PlaceholderText), QColor("#9AA8C2"));
    EXPECT_EQ(QApplication::font().family(), QString("Segoe UI"));
    EXPECT_EQ(QApplication::font().pointSize(), 10);

    set_appearance_mode("dark");
    set_default_color_theme("dark-blue", 3, nullptr);
    set_appearance_mode();
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor("#0A0E16"));
}

TEST(Look, SizeRuleMapsFaceSizesToPoints) {
    const std::pair<int, int> table[] = {{0, 10}, {12, 10}, {9, 10},  {11, 10}, {13, 11}, {14, 12},
                                         {16, 14}, {17, 15}, {18, 15}, {19, 15}, {20, 16}, {24, 20}};
    for (const auto& [size, points] : table) EXPECT_EQ(_ui_point_size(size), points) << size;
}

TEST(Look, FontDescriptionDefaultsAndWeight) {
    const CTkFont plain;
    EXPECT_EQ(plain.family, QString("Segoe UI"));
    EXPECT_EQ(plain.size, 12);
    EXPECT_EQ(plain.weight, QString("normal"));
    EXPECT_EQ(plain.qfont().pointSize(), 10);
    EXPECT_FALSE(plain.qfont().bold());

    const CTkFont emptied("", 0, "");
    EXPECT_EQ(emptied.family, QString("Segoe UI"));
    EXPECT_EQ(emptied.size, 12);
    EXPECT_EQ(emptied.weight, QString("normal"));

    EXPECT_TRUE(CTkFont("Consolas", 20, "BOLD").qfont().bold());
    EXPECT_FALSE(CTkFont("Segoe UI", 12, "semibold").qfont().bold());
    EXPECT_EQ(CTkFont("Consolas", 20, "bold").qfont().pointSize(), 16);
}

TEST(Look, FontOptionsBecomeQtFonts) {
    QFont own("Loma");
    own.setPointSize(17);
    EXPECT_EQ(_qfont(own), own);
    EXPECT_EQ(_qfont(CTkFont("Segoe UI", 16)).pointSize(), 14);
    EXPECT_EQ(_qfont(std::monostate{}).pointSize(), 10);

    EXPECT_EQ(widget_font(std::monostate{}).pointSize(), 12);
    EXPECT_EQ(widget_font(std::monostate{}, "Consolas").family(), QString("Consolas"));
    EXPECT_EQ(widget_font(CTkFont()).pointSize(), 10);
}

TEST(Look, BoxSizesFollowTheFontsLineHeightAndTextAdvance) {
    const QFont font = widget_font(std::monostate{});
    const int line = QFontMetrics(font).height();
    EXPECT_EQ(_box_height(font, 0), line + 6);
    EXPECT_EQ(_box_height(font, line + 6), line + 6);
    EXPECT_EQ(_box_height(font, line + 30), line + 26);

    EXPECT_EQ(_box_width(font, "", 0), 20);
    const int advance = QFontMetrics(font).horizontalAdvance("เริ่ม START");
    EXPECT_EQ(_box_width(font, "เริ่ม START", 0), advance + 20);
    EXPECT_EQ(_box_width(font, "เริ่ม START", 10), advance + 20);
    EXPECT_EQ(_box_width(font, "เริ่ม START", advance + 100), advance + 100);
}

// Whether every glyph of `text` in `font` comes from a font that has it (no empty boxes).
bool renders_every_glyph(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (const quint32 index : run.glyphIndexes()) {
            if (index == 0) return false;
            ++glyphs;
        }
    }
    return glyphs > 0;
}

TEST(Look, TheFacesFamiliesRenderThai) {
    ensure_app();
    for (const char* family : {"Segoe UI", "Consolas"}) {
        EXPECT_TRUE(renders_every_glyph(widget_font(CTkFont(family)), "เริ่ม หยุด คัดลอกทั้งหมด")) << family;
        EXPECT_TRUE(renders_every_glyph(widget_font(CTkFont(family)), "Vostrani Bot 0.1")) << family;
    }
}

}  // namespace
}  // namespace qt_face
