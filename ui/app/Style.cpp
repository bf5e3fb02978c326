// SPDX-License-Identifier: MIT
#include "ui/app/Style.h"

#include <QMenu>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOptionButton>

FormStyle::FormStyle(const QFont& menus)
    : QProxyStyle(QStyleFactory::create("Fusion"))
    , menus_(menus)
{
}

void FormStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // Given here rather than as a font for the class QMenu, with which Qt would look up
    // every widget's classes as it polishes it.
    if (qobject_cast<QMenu*>(widget))
        widget->setFont(menus_);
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

void FormStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
    const QWidget* widget) const
{
    const auto* box = qstyleoption_cast<const QStyleOptionButton*>(option);
    // Fusion draws the square whole and opaque, so a copy of it is the same pixels.
    if (element != PE_IndicatorCheckBox || !box || painter->transform().type() > QTransform::TxTranslate)
        return QProxyStyle::drawPrimitive(element, option, painter, widget);
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QString key = QString("desktopui-tick-%1-%2x%3-%4-%5")
                            .arg(uint(box->state))
                            .arg(box->rect.width())
                            .arg(box->rect.height())
                            .arg(box->palette.cacheKey())
                            .arg(ratio);
    QPixmap square;
    if (!QPixmapCache::find(key, &square)) {
        square = QPixmap(box->rect.size() * ratio);
        square.setDevicePixelRatio(ratio);
        square.fill(Qt::transparent);
        QStyleOptionButton atOrigin = *box;
        atOrigin.rect.moveTo(0, 0);
        QPainter drawing(&square);
        QProxyStyle::drawPrimitive(element, &atOrigin, &drawing, widget);
        drawing.end();
        QPixmapCache::insert(key, square);
    }
    painter->drawPixmap(box->rect.topLeft(), square);
}
