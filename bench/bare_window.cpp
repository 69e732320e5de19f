// SPDX-License-Identifier: MIT
// The start-up probe's floor: Qt alone, a window with a menu bar over a picture of the game's size.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int Side = VELMO_PICTURE_SIDE; // the game's client size
constexpr int Frame = 20;
constexpr int Cell = 40;
constexpr int Cells = 4;
// Where the game puts row 0 of its 4 x 4 board, so that a press repaints as much.
const QRect Strip((Side - Cell * Cells) / 2, (Side - Cell * Cells) / 2, Cell* Cells, Cell);

QImage MakePicture() {
    QImage picture(Side, Side, QImage::Format_RGB32);
    picture.fill(QColor(32, 64, 0));
    QPainter painter(&picture);
    painter.fillRect(Frame, Frame, Side - 2 * Frame, Side - 2 * Frame, Qt::white);
    for (int c = 0; c < Cells; ++c) {
        painter.fillRect(Strip.left() + c * Cell, Strip.top(), Cell, Cell,
                         QColor(60 * c, 255 - 60 * c, 128));
    }
    return picture;
}

class Picture : public QWidget {
public:
    Picture() : picture_(MakePicture()) {
        setFixedSize(Side, Side);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        for (const QRect& rect : event->region()) {
            painter.drawImage(rect, picture_, rect);
        }
    }

    // Like a turn of the row: the strip moves one cell to the left, wrapping round.
    void mousePressEvent(QMouseEvent*) override {
        for (int y = Strip.top(); y <= Strip.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(picture_.scanLine(y)) + Strip.left();
            std::rotate(row, row + Cell, row + Strip.width());
        }
        update(Strip);
    }

private:
    QImage picture_;
};

void AddMenu(QMenuBar& bar, const QString& title, const QStringList& items) {
    QMenu* menu = bar.addMenu(title);
    for (const QString& item : items) {
        menu->addAction(item);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Velmo bare window"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QMenuBar;
    AddMenu(*bar, QStringLiteral("Файл"), {QStringLiteral("Новая игра"), QStringLiteral("Выход")});
    AddMenu(*bar, QStringLiteral("Поле"),
            {QStringLiteral("3*3"), QStringLiteral("4*4"), QStringLiteral("5*5"),
             QStringLiteral("6*6")});
    AddMenu(*bar, QStringLiteral("Помощь"),
            {QStringLiteral("Помощь"), QStringLiteral("О программе")});
    layout->setMenuBar(bar);
    layout->addWidget(new Picture);
    window.setFixedSize(window.sizeHint());
    window.show();
    return QApplication::exec();
}
