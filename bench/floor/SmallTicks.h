// SPDX-License-Identifier: MIT
#pragma once

// The programs' style for plain Qt windows: what the floor programs and the plain window
// of many controls draw with.
#include <QProxyStyle>
#include <QStyleFactory>

// Fusion with tick squares of 13 pixels, the programs' look.
class SmallTicks : public QProxyStyle {
public:
    SmallTicks()
        : QProxyStyle(QStyleFactory::create("Fusion"))
    {
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int fusion = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_IndicatorWidth || metric == PM_IndicatorHeight ? fusion * 13 / 14 : fusion;
    }
};
