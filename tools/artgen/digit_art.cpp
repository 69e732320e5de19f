// SPDX-License-Identifier: MIT
// The white-on-black digit sprites that are OR-ed onto the tiles.
#include "digit_art.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace artgen {

// Turns one digit into a two-colour sprite that exactly fills a fixed box. MakeDigit draws the
// glyph large, crops it to its inked pixels, squeezes the crop into the box without keeping its
// proportions, thresholds it to colour indices and then mends the four edges. The greyscale
// coverage is kept beside the thresholded picture, because ReachEdge chooses pixels by the grey
// levels that thresholding drops.
QSize DigitBox(int digit) {
    constexpr std::array Widths{15, 7, 15, 16, 15, 16, 16, 16, 17, 16};
    constexpr int Height = 23;
    // A digit outside 0..9 makes at() throw std::out_of_range; a negative one turns into a huge
    // index first.
    return {Widths.at(std::size_t(digit)), Height};
}

namespace {

// Rendering large and scaling down gives smooth coverage to threshold, free of hinting quirks.
QImage RenderLarge(int digit, const QFont& boldFont) {
    constexpr int Canvas = 400;
    QFont font = boldFont;
    font.setPixelSize(256);
    QImage large(Canvas, Canvas, QImage::Format_Grayscale8);
    // A new QImage has undefined pixels, and leftovers of 128 or more would count as ink in
    // InkBounds.
    large.fill(0);
    QPainter painter(&large);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, Canvas, Canvas), Qt::AlignCenter, QString::number(digit));
    painter.end();
    return large;
}

QRect InkBounds(const QImage& coverage) {
    constexpr int Inked = 128;
    // Uniting with a null rectangle gives the other one, so the first inked pixel starts the
    // bounds. With no ink the result stays null, and QImage::copy takes a null rectangle as the
    // whole picture.
    QRect bounds;
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar* row = coverage.constScanLine(y);
        for (int x = 0; x < coverage.width(); ++x) {
            if (row[x] >= Inked) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

QImage Threshold(const QImage& coverage) {
    constexpr int White = 128;
    QImage bits(coverage.size(), QImage::Format_Indexed8);
    bits.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < coverage.height(); ++y) {
        for (int x = 0; x < coverage.width(); ++x) {
            // The values are colour table indices, not grey levels: coverage 127 becomes 0, black,
            // and 128 becomes 1, white.
            bits.scanLine(y)[x] = coverage.constScanLine(y)[x] >= White ? 1 : 0;
        }
    }
    return bits;
}

// A round stroke may cover less than half of the outermost pixel line; then the line's best
// covered pixels are lit so the glyph still reaches that edge.
void ReachEdge(QImage& bits, const QImage& coverage, const QList<QPoint>& line) {
    const bool lit = std::any_of(line.begin(), line.end(),
                                 [&](QPoint p) { return bits.constScanLine(p.y())[p.x()] == 1; });
    if (lit) {
        return;
    }
    int best = 0;
    for (const QPoint p : line) {
        best = std::max(best, int(coverage.constScanLine(p.y())[p.x()]));
    }
    // All pixels that tie for the best are lit, which keeps a symmetric stroke symmetric: coverage
    // 0, 90, 110, 110, 90 lights the two at 110.
    for (const QPoint p : line) {
        if (coverage.constScanLine(p.y())[p.x()] == best) {
            bits.scanLine(p.y())[p.x()] = 1;
        }
    }
}

QList<QPoint> Column(int x, int height) {
    QList<QPoint> points;
    for (int y = 0; y < height; ++y) {
        points.append({x, y});
    }
    return points;
}

QList<QPoint> Row(int y, int width) {
    QList<QPoint> points;
    for (int x = 0; x < width; ++x) {
        points.append({x, y});
    }
    return points;
}

} // namespace

QImage MakeDigit(int digit, const QFont& boldFont) {
    const QSize box = DigitBox(digit);
    const QImage large = RenderLarge(digit, boldFont);
    const QImage coverage = large.copy(InkBounds(large))
                                .scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_Grayscale8);
    QImage bits = Threshold(coverage);
    // Each call changes bits in place, so a corner lit for a row already counts as lit when the
    // column through it is tested.
    ReachEdge(bits, coverage, Row(0, box.width()));
    ReachEdge(bits, coverage, Row(box.height() - 1, box.width()));
    ReachEdge(bits, coverage, Column(0, box.height()));
    ReachEdge(bits, coverage, Column(box.width() - 1, box.height()));
    return bits;
}

} // namespace artgen
