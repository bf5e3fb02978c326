// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

// The look every window shares: Fusion, which draws 20-pixel buttons unclipped on
// every desktop and follows the palette, with tick squares of 13 pixels, so that a
// square stays whole in the 13-pixel boxes the layouts stack 12 to 13 pixels apart.
class FormStyle : public QProxyStyle {
public:
    FormStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
    // A tick square is drawn once for each state, size, palette and pixel ratio, and
    // copied from then on.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};
