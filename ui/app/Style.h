// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QProxyStyle>

// The look every window shares: Fusion, which draws 20-pixel buttons unclipped on
// every desktop and follows the palette, with tick squares of 13 pixels, so that a
// square stays whole in the 13-pixel boxes the layouts stack 12 to 13 pixels apart.
class FormStyle : public QProxyStyle {
public:
    // menus: the font menus are drawn in, the desktop's where the windows' is another.
    explicit FormStyle(const QFont& menus = QFont());

    using QProxyStyle::polish;
    void polish(QWidget* widget) override;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
    // A tick square is drawn once for each state, size, palette and pixel ratio, and
    // copied from then on.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;

private:
    QFont menus_;
};
