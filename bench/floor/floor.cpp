// The floor that Denovka's start-up, memory and idle figures are compared with: the least a Qt
// window with a clock can cost here. A menu bar of a few menus and a 121-pixel dial whose hands
// are repainted every second; nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <numbers>

namespace {

constexpr int dialWidth = 121;

class Dial final : public QWidget
{
public:
    explicit Dial(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(dialWidth, dialWidth);
        connect(&m_timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
        m_timer.start(1000);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF centre(dialWidth / 2, dialWidth / 2);
        painter.setBrush(QColor(230, 230, 250));
        painter.drawEllipse(centre, 58, 58);
        const QTime now = QTime::currentTime();
        drawHand(painter, centre, now.second() * 6, 55, 1);
        drawHand(painter, centre, now.minute() * 6 + now.second() / 10, 52, 2);
        drawHand(painter, centre, now.hour() * 30 + now.minute() / 2, 46, 3);
    }

private:
    static void drawHand(QPainter &painter, QPointF centre, int degrees, int length, int width)
    {
        const double angle = degrees * std::numbers::pi / 180;
        painter.setPen(QPen(Qt::black, width));
        painter.drawLine(centre, centre + QPointF(std::sin(angle) * length, -std::cos(angle) * length));
    }

    QTimer m_timer;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    for (const QString &title : {QStringLiteral("Soubor"), QStringLiteral("Úpravy"), QStringLiteral("Nápověda")}) {
        QMenu *menu = window.menuBar()->addMenu(title);
        menu->addAction(QStringLiteral("Nový"));
        menu->addAction(QStringLiteral("Otevřít"));
        menu->addAction(QStringLiteral("Konec"), &app, &QCoreApplication::quit);
    }
    window.setCentralWidget(new Dial(&window));
    window.show();
    return QApplication::exec();
}
