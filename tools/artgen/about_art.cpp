// SPDX-License-Identifier: MIT
// The emblem shown in the About window.
#include "about_art.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace artgen {

namespace {

constexpr int pictureWidth = 236;
constexpr int pictureHeight = 200;
const QPointF fanCentre(118, 74);

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

QPointF onCircle(double radius, double degrees) {
    return fanCentre +
           QPointF(radius * std::cos(radians(degrees)), radius * std::sin(radians(degrees)));
}

void drawTitle(QPainter& painter, const QFont& titleFont) {
    QFont font = titleFont;
    font.setPixelSize(50);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, pictureWidth, 56), Qt::AlignCenter, QStringLiteral("VELMO"));
}

// Angles grow clockwise from the right, so 90 degrees points straight down.
void drawRays(QPainter& painter) {
    constexpr int rays = 15;
    constexpr double firstAngle = 20;
    constexpr double lastAngle = 160;
    constexpr double halfWidth = 1.6;
    for (int i = 0; i < rays; ++i) {
        const double angle = firstAngle + (lastAngle - firstAngle) * i / (rays - 1);
        const double length = i % 2 == 0 ? 88 : 70;
        painter.drawPolygon(
            QPolygonF({onCircle(6, angle - halfWidth * 3), onCircle(length, angle - halfWidth),
                       onCircle(length, angle + halfWidth), onCircle(6, angle + halfWidth * 3)}));
    }
}

void drawHeart(QPainter& painter) {
    const double size = 30;
    const QPointF top = fanCentre + QPointF(0, -size * 0.32);
    const QPointF tip = fanCentre + QPointF(0, size * 0.55);
    QPainterPath heart(top);
    heart.cubicTo(top + QPointF(-size * 0.15, -size * 0.45),
                  top + QPointF(-size * 0.75, -size * 0.35),
                  top + QPointF(-size * 0.55, size * 0.25));
    heart.cubicTo(top + QPointF(-size * 0.45, size * 0.5), tip + QPointF(-size * 0.1, -size * 0.15),
                  tip);
    heart.cubicTo(tip + QPointF(size * 0.1, -size * 0.15), top + QPointF(size * 0.45, size * 0.5),
                  top + QPointF(size * 0.55, size * 0.25));
    heart.cubicTo(top + QPointF(size * 0.75, -size * 0.35),
                  top + QPointF(size * 0.15, -size * 0.45), top);
    painter.drawPath(heart);
}

// The lettering runs along the bottom of a circle round the fan, tops towards the centre.
void drawArchedLettering(QPainter& painter, const QFont& letteringFont) {
    const QString text = QStringLiteral("ПЯТНАШКИ НА ТОРЕ");
    constexpr double baselineRadius = 114;
    QFont font = letteringFont;
    font.setPixelSize(15);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double arcRadius = baselineRadius - metrics.ascent() / 2;
    const double spacing = 0.8;
    double length = 0;
    for (const QChar letter : text) {
        length += metrics.horizontalAdvance(letter) + spacing;
    }
    double along = -length / 2;
    for (const QChar letter : text) {
        const double advance = metrics.horizontalAdvance(letter);
        const double angle = 90 - (along + advance / 2) / arcRadius * 180 / std::numbers::pi;
        painter.save();
        painter.translate(onCircle(baselineRadius, angle));
        painter.rotate(angle - 90);
        painter.drawText(QPointF(-advance / 2, 0), QString(letter));
        painter.restore();
        along += advance + spacing;
    }
}

// Keeping only the middle of the antialiasing ramp leaves just a few grey edge pixels.
void snapNearlyPure(QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            int level = qGray(pixels[x]);
            if (level < 72) {
                level = 0;
            } else if (level > 184) {
                level = 255;
            }
            pixels[x] = qRgb(level, level, level);
        }
    }
}

} // namespace

QImage makeAbout(const QFont& titleFont, const QFont& letteringFont) {
    QImage picture(pictureWidth, pictureHeight, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(Qt::white);
    drawTitle(painter, titleFont);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    drawRays(painter);
    drawHeart(painter);
    painter.setPen(Qt::white);
    drawArchedLettering(painter, letteringFont);
    painter.end();
    snapNearlyPure(picture);
    return picture;
}

} // namespace artgen
