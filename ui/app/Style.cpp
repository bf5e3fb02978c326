// SPDX-License-Identifier: MIT
#include "ui/app/Style.h"

#include <QStyleFactory>

FormStyle::FormStyle()
    : QProxyStyle(QStyleFactory::create("Fusion"))
{
}

int FormStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int fusion = QProxyStyle::pixelMetric(metric, option, widget);
    if (metric != PM_IndicatorWidth && metric != PM_IndicatorHeight)
        return fusion;
    // Fusion's square is 14 pixels at 96 dpi and grows with the resolution; this one
    // grows alike from 13.
    return fusion * 13 / 14;
}
