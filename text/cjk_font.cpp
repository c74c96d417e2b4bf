/*
 * Chooses the application's default font by which families are installed.
 */
#include "text/cjk_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace text {

void installCjkFont() {
    const QString cjk = "WenQuanYi Zen Hei";
    QFont::insertSubstitution("宋体", cjk);
    QFont font(QFontDatabase::families().contains(cjk) ? cjk : "宋体");
    // Points, unlike pixels, follow each device's resolution.
    font.setPointSizeF(10);
    QGuiApplication::setFont(font);
}

}  // namespace text
