#pragma once

#include <QApplication>
#include <QPalette>

// The desktop colours that pixel tests compare against: button face, its shadow and its
// highlight, the same in every colour group, whatever the machine's style says.
namespace ClassicPalette {

constexpr QRgb Face = qRgb(0xC0, 0xC0, 0xC0);
constexpr QRgb Shadow = qRgb(0x80, 0x80, 0x80);
constexpr QRgb Light = qRgb(0xFF, 0xFF, 0xFF);

inline void Apply()
{
    QPalette palette = QApplication::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Button, QColor(Face));
        palette.setColor(group, QPalette::Window, QColor(Face));
        palette.setColor(group, QPalette::Dark, QColor(Shadow));
        palette.setColor(group, QPalette::Light, QColor(Light));
        palette.setColor(group, QPalette::ButtonText, Qt::black);
    }
    QApplication::setPalette(palette);
}

} // namespace ClassicPalette
