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

// Paints a white emblem on a black canvas: a title, a fan of rays with a heart at its centre, and
// lettering bent along an arc beneath. MakeAbout owns the painter and sets pen and brush before
// each step, so the drawing functions depend on the state it leaves. Rays and letters are placed
// through OnCircle, and the heart is offset from the same FanCentre, so moving that point moves
// everything but the title. A last pass over the finished pixels removes most of the grey.
constexpr int PictureWidth = 236;
constexpr int PictureHeight = 200;
const QPointF FanCentre(118, 74);

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// Picture y grows downwards, so a positive sine moves down: radius 114 at 90 degrees gives (118,
// 188), the lowest point of the lettering's baseline.
QPointF OnCircle(double radius, double degrees) {
    return FanCentre +
           QPointF(radius * std::cos(Radians(degrees)), radius * std::sin(Radians(degrees)));
}

void DrawTitle(QPainter& painter, const QFont& titleFont) {
    QFont font = titleFont;
    font.setPixelSize(50);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, PictureWidth, 56), Qt::AlignCenter, QStringLiteral("VELMO"));
}

// Angles grow clockwise from the right, so 90 degrees points straight down.
void DrawRays(QPainter& painter) {
    constexpr int Rays = 15;
    constexpr double FirstAngle = 20;
    constexpr double LastAngle = 160;
    constexpr double HalfWidth = 1.6;
    for (int i = 0; i < Rays; ++i) {
        // Dividing by Rays - 1 puts the last ray exactly on LastAngle: 140 / 14 gives steps of 10
        // degrees, and ray 7 points straight down.
        const double angle = FirstAngle + (LastAngle - FirstAngle) * i / (Rays - 1);
        const double length = i % 2 == 0 ? 88 : 70;
        // The angular width is tripled at the inner end, yet the ray still widens outwards: about
        // 1 pixel across at radius 6 and about 5 at radius 88.
        painter.drawPolygon(
            QPolygonF({OnCircle(6, angle - HalfWidth * 3), OnCircle(length, angle - HalfWidth),
                       OnCircle(length, angle + HalfWidth), OnCircle(6, angle + HalfWidth * 3)}));
    }
}

void DrawHeart(QPainter& painter) {
    const double size = 30;
    const QPointF top = FanCentre + QPointF(0, -size * 0.32);
    const QPointF tip = FanCentre + QPointF(0, size * 0.55);
    QPainterPath heart(top);
    // The outline runs from the notch round the left lobe to the tip and back up the right. The
    // right side repeats the left offsets in reverse with x negated, so change them in pairs to
    // keep the heart symmetrical.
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
void DrawArchedLettering(QPainter& painter, const QFont& letteringFont) {
    const QString text = QStringLiteral("ПЯТНАШКИ НА ТОРЕ");
    constexpr double BaselineRadius = 114;
    QFont font = letteringFont;
    font.setPixelSize(15);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    // Letter tops lean towards the centre and crowd together there, so advances are measured on a
    // smaller circle, half the ascent inside the baseline.
    const double arcRadius = BaselineRadius - metrics.ascent() / 2;
    const double spacing = 0.8;
    double length = 0;
    for (const QChar letter : text) {
        length += metrics.horizontalAdvance(letter) + spacing;
    }
    double along = -length / 2;
    for (const QChar letter : text) {
        const double advance = metrics.horizontalAdvance(letter);
        // Subtracting makes the text read left to right along the bottom: letters before the
        // middle have a negative offset and an angle above 90. A letter at 135 degrees sits lower
        // left and is turned 45 degrees clockwise.
        const double angle = 90 - (along + advance / 2) / arcRadius * 180 / std::numbers::pi;
        // Without save and restore, each letter's shift and rotation would add to those of the
        // letters before it.
        painter.save();
        painter.translate(OnCircle(BaselineRadius, angle));
        painter.rotate(angle - 90);
        painter.drawText(QPointF(-advance / 2, 0), QString(letter));
        painter.restore();
        along += advance + spacing;
    }
}

// Keeping only the middle of the antialiasing ramp leaves just a few grey edge pixels.
void SnapNearlyPure(QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        // Treating a row as QRgb values needs a 32-bit format, which MakeAbout's Format_RGB32
        // provides.
        auto* pixels = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // A level of 40 becomes 0 and 200 becomes 255, while 72, 120 and 184 stay as they are.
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

QImage MakeAbout(const QFont& titleFont, const QFont& letteringFont) {
    QImage picture(PictureWidth, PictureHeight, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(Qt::white);
    DrawTitle(painter, titleFont);
    // Shapes are filled without an outline, which would thicken them. Text is drawn with the pen,
    // so it is set again before the lettering.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    DrawRays(painter);
    DrawHeart(painter);
    painter.setPen(Qt::white);
    DrawArchedLettering(painter, letteringFont);
    // Painting has to finish before the pixels are rewritten directly.
    painter.end();
    SnapNearlyPure(picture);
    return picture;
}

} // namespace artgen
