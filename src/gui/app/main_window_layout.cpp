/*
 * Creates the widgets of the main window and places them by fixed pixel rectangles. buildLayout
 * makes the client widget and hands it to the builders, which leave pointers in members for the
 * clock, the date panel and the tabs to use later. Each widget gets a parent, so Qt deletes it
 * with the window. Creation order matters twice: later siblings lie above earlier ones, and the
 * task tab can be filled only when its page exists. The record lists belong to the client, not to
 * the pages, so a tab change has to show and hide them.
 */
#include "gui/app/dial_image.h"
#include "gui/app/main_window.h"
#include "gui/widgets/elliptic_gradient.h"
#include "gui/widgets/gradient_panel.h"
#include "gui/widgets/record_list.h"
#include "gui/widgets/shape_circle.h"
#include "gui/widgets/windows_font.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace denovka {

namespace {

// Everything below is placed in pixels of the client area, as the window has a fixed size.
constexpr int menuHeight = 24;
constexpr QSize fullClientSize(640, 304);
constexpr QRect clockPanelRect(0, menuHeight, 209, 281);
// The dial, its circles and the discs are given in the coordinates of their clock panel and share
// a centre near (99, 107), within half a pixel. To resize one, move its corner by half the change.
constexpr QRect dialRect(39, 47, 121, 121);
constexpr QRect analogDiscRect(13, 21, 172, 172);
constexpr QRect dialCircleRect(11, 19, 176, 176);
constexpr QRect innerCircleRect(37, 45, 125, 125);
// Puts the numerals in the band between the inner circle, about 62 in radius, and the outer one of
// 88.
constexpr int numeralRadius = 74;
constexpr int ringWidth = 175;
// centreDigitalLabel keeps its own copies of this x and width to centre the digital texts in the
// ring.
constexpr QRect digitalRingRect(12, 20, ringWidth, ringWidth);
constexpr QRect digitalDiscRect(17, 25, 165, 165);
constexpr QRect datePanelRect(6, 240, 195, 57);
constexpr QRect pageControlRect(209, menuHeight, 432, 282);
// In client coordinates, as the lists are children of the client: x is 15 right of the tab area's
// left edge, at 209.
constexpr QPoint recordListPosition(224, 80);
constexpr int recordListWidth = 143;

QFont courierFont(int pixelHeight)
{
    // The size is set in pixels, not points, so the text keeps its fit in the pixel layout
    // whatever the screen's DPI.
    QFont font(installedFamily(QStringLiteral("Courier New")));
    font.setPixelSize(pixelHeight);
    font.setBold(true);
    return font;
}

QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

// The index is the hour minus one, as in m_numerals, so XII is at 11; selectClockStyle takes its
// colour from that label.
const std::array<QString, 12> romanNumerals{"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

} // namespace

void TForm1::buildLayout()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    // The menu is built inside this widget too, which is why the clock panels and the tabs start
    // at menuHeight and not at 0.
    setCentralWidget(m_client);
    setFixedSize(fullClientSize);

    buildClockPanels(m_client);
    buildTabs(m_client);
    buildDatePanel(m_client);
    buildMenu(m_client);
    buildContextMenus();
    // Needs the page that buildTabs adds, so it cannot move above that call.
    buildTaskTab(m_pageControl->widget(TaskTab));
}

void TForm1::buildClockPanels(QWidget *client)
{
    // Both clock panels take the same rectangle, so just one may be visible at a time; the analog
    // one is at the start.
    m_analogPanel = new GradientPanel(client);
    m_analogPanel->setObjectName(QStringLiteral("Panel4"));
    m_analogPanel->setGeometry(clockPanelRect);

    // From here each part covers the middle of the one before. The disc leaves a rim of 2 pixels
    // of this circle (176 against 172), and the dial leaves the same of the inner circle (125
    // against 121).
    m_dialCircle = new ShapeCircle(m_analogPanel);
    m_dialCircle->setObjectName(QStringLiteral("Shape2"));
    m_dialCircle->setGeometry(dialCircleRect);
    m_analogDisc = new EllipticGradient(m_analogPanel);
    m_analogDisc->setObjectName(QStringLiteral("SRGradient2"));
    m_analogDisc->setGeometry(analogDiscRect);
    m_innerCircle = new ShapeCircle(m_analogPanel);
    m_innerCircle->setObjectName(QStringLiteral("Shape3"));
    m_innerCircle->setGeometry(innerCircleRect);
    m_dial = new DialImage(m_analogPanel);
    m_dial->setObjectName(QStringLiteral("Image1"));
    m_dial->setGeometry(dialRect);

    // QRect::center() gives (99, 107) here, so the numerals are laid around (100, 108).
    const QPoint centre = dialRect.center() + QPoint(1, 1);
    for (int hour = 1; hour <= 12; ++hour) {
        // Hours go clockwise from the top, 30 degrees each, and y is subtracted because it grows
        // downwards. Hour 3 is at 90 degrees, so its centre is (174, 108); hour 12 is at 360
        // degrees, so its centre is (100, 34).
        const double angle = qDegreesToRadians(hour * 30.0);
        const QPoint at(centre.x() + qRound(std::sin(angle) * numeralRadius),
                        centre.y() - qRound(std::cos(angle) * numeralRadius));
        // Half of the 26 by 16 label is taken off, so that its middle and not its corner lies on
        // the circle.
        QLabel *numeral = addLabel(m_analogPanel, QStringLiteral("Label%1").arg(hour), romanNumerals[hour - 1],
                                   QRect(at - QPoint(13, 8), QSize(26, 16)));
        numeral->setAlignment(Qt::AlignCenter);
        numeral->setFont(timesFont(9, true));
        numeral->setAutoFillBackground(true);
        m_numerals[hour - 1] = numeral;
    }

    m_centreDot = new ShapeCircle(m_analogPanel);
    m_centreDot->setObjectName(QStringLiteral("Shape1"));
    // The dot's middle pixel is 56 + 4 = 60, the middle of the dial's 121 pixels.
    m_centreDot->setGeometry(QRect(dialRect.topLeft() + QPoint(56, 56), QSize(9, 9)));

    m_digitalPanel = new GradientPanel(client);
    m_digitalPanel->setObjectName(QStringLiteral("AdvPanel1"));
    m_digitalPanel->setGeometry(clockPanelRect);
    m_digitalPanel->hide();
    m_digitalDisc = new EllipticGradient(m_digitalPanel);
    m_digitalDisc->setObjectName(QStringLiteral("SRGradient1"));
    m_digitalDisc->setGeometry(digitalDiscRect);
    // Created after the disc, so the ring is drawn above it, 5 pixels wider on each side.
    m_digitalRing = new ShapeCircle(m_digitalPanel);
    m_digitalRing->setObjectName(QStringLiteral("Shape4"));
    m_digitalRing->setGeometry(digitalRingRect);
    m_digitalRing->setPenStyle(Qt::DashLine);
    m_digitalRing->setBrushColour(QColor());
    // Only y and height count here: centreDigitalLabel sets the width and x once the panel is
    // shown, and updateClock replaces the sample text.
    m_digitalTime =
        addLabel(m_digitalPanel, QStringLiteral("Label35"), QStringLiteral("88:00:00"), QRect(0, 70, 0, 36));
    m_digitalTime->setFont(courierFont(31));
    m_digitalDate =
        addLabel(m_digitalPanel, QStringLiteral("Label36"), QStringLiteral("22.22.2222"), QRect(0, 112, 0, 30));
    m_digitalDate->setFont(courierFont(25));
}

void TForm1::buildDatePanel(QWidget *client)
{
    auto *panel = new QFrame(client);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(datePanelRect);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);
    panel->setCursor(Qt::PointingHandCursor);
    m_datePanel = panel;

    m_dateLabel = addLabel(panel, QStringLiteral("Label13"), QString(),
                           QRect(10, 7, datePanelRect.width() - 20, datePanelRect.height() - 15));
    m_dateLabel->setWordWrap(true);
    m_dateLabel->setAlignment(Qt::AlignCenter);
    m_dateLabel->setFont(timesFont(9));
    // The label covers the panel but for a margin of 7 to 10 pixels, and the mouse events there
    // reach the label first, so the window watches both.
    panel->installEventFilter(this);
    m_dateLabel->installEventFilter(this);
}

// Makes one list, hidden until the tab change in buildTabs shows it. All lists share a position
// and a width, so two visible at once would overlap.
RecordList *TForm1::addRecordList(QWidget *client, const QString &name, const QString &hint, int height)
{
    auto *list = new RecordList(client);
    list->setObjectName(name);
    list->setGeometry(QRect(recordListPosition, QSize(recordListWidth, height)));
    list->setToolTip(hint);
    // Mouse moves reach the list even with no button pressed.
    list->setMouseTracking(true);
    list->setCursor(Qt::PointingHandCursor);
    list->hide();
    return list;
}

void TForm1::buildTabs(QWidget *client)
{
    m_pageControl = new QTabWidget(client);
    m_pageControl->setObjectName(QStringLiteral("PageControl1"));
    m_pageControl->setGeometry(pageControlRect);

    struct TabContent
    {
        const char *caption;
        const char *listCaption;
        const char *detailTitle;
        const char *detailName;
        const char *panelName;
        const char *panelCaption;
    };
    // The order gives the tab indices: it must agree with AnniversaryTab, TaskTab and NoteTab and
    // with the array of lists below. A null panelName marks the notes page, which has no caption
    // panel.
    static const std::array<TabContent, 4> contents{{
        {"Výročí", "Seznam výročí:", " Detaily aktuálního výročí  ", "groupbox2", "Panel3",
         "Žádné výročí není aktuální"},
        {"Úkolníček", "Seznam úkolů:", " Detaily aktuální poznámky ", "groupbox1", "Panel2",
         "Žádná poznámka není aktuální"},
        {"Plánovač", "Seznam plánů:", " Detaily aktuálního plánu", "groupbox3", "Panel5", "Žádný plán není aktuální"},
        {"Poznámkový blok", "Seznam poznámek:", " Detaily aktuální poznámky", "groupbox4", nullptr, nullptr},
    }};

    QList<QLabel *> listCaptions;
    for (int i = 0; i < int(contents.size()); ++i) {
        const TabContent &content = contents[i];
        auto *page = new QWidget(m_pageControl);
        page->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
        // The captions hold Czech letters and need fromUtf8; the object names below are plain
        // ASCII.
        m_pageControl->addTab(page, QString::fromUtf8(content.caption));

        QLabel *caption = addLabel(page, QString(), QString::fromUtf8(content.listCaption), QRect(12, 12, 143, 18));
        caption->setFont(timesFont(10, true));
        listCaptions.append(caption);

        const bool notes = content.panelName == nullptr;
        auto *details = new QGroupBox(QString::fromUtf8(content.detailTitle), page);
        details->setObjectName(QString::fromLatin1(content.detailName));
        // With a caption panel the box ends at 6 + 180 = 186, above the panel's top at 192; the
        // notes page has none, so its box runs down to 248.
        details->setGeometry(QRect(165, 6, 256, notes ? 242 : 180));
        details->setFont(timesFont(9, true));

        if (!notes) {
            QLabel *panel = addLabel(page, QString::fromLatin1(content.panelName),
                                     QString::fromUtf8(content.panelCaption), QRect(4, 192, 420, 58));
            panel->setAlignment(Qt::AlignCenter);
            panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
            panel->setAutoFillBackground(true);
            panel->setFont(timesFont(10, true));
            if (i == AnniversaryTab) {
                // Timer1Timer tests this label's text on the first tick, before it minimises the
                // window.
                m_anniversaryPanelCaption = panel;
            }
        } else {
            m_noteBox = new QPlainTextEdit(details);
            m_noteBox->setObjectName(QStringLiteral("Memo1"));
            m_noteBox->setReadOnly(true);
            m_noteBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            m_noteBox->setGeometry(QRect(8, 40, 240, 194));
            QLabel *title = addLabel(details, QStringLiteral("Label37"), QString(), QRect(8, 18, 240, 20));
            title->setFont(timesFont(10, true));
            title->hide();
        }
    }
    m_taskListCaption = listCaptions[TaskTab];
    // Also gives the digital clock without a dial its text colour.
    m_noteListCaption = listCaptions[NoteTab];

    m_anniversaryList =
        addRecordList(client, QStringLiteral("lvVyroci"), QStringLiteral("Výročí řazena dle abecedy"), 150);
    m_taskList = addRecordList(client, QStringLiteral("lvZaznamy"), QStringLiteral("Úkoly řazeny podle abecedy"), 150);
    m_planList = addRecordList(client, QStringLiteral("lvPlan"), QStringLiteral("Plány řazeny podle abecedy"), 150);
    m_noteList = addRecordList(client, QStringLiteral("lvpozn"), QString(), 209);

    // The lists lie over the tab area; only the tab change ties each to its page.
    const std::array<RecordList *, 4> lists{m_anniversaryList, m_taskList, m_planList, m_noteList};
    // The array is captured by value because the lambda outlives this function; the lists
    // themselves live as long as the client.
    connect(m_pageControl, &QTabWidget::currentChanged, this, [lists](int index) {
        for (int i = 0; i < int(lists.size()); ++i) {
            lists[i]->setVisible(i == index);
        }
    });
    // Adding the first page already made it current, before the connection existed, so its list
    // has to be shown by hand.
    lists[m_pageControl->currentIndex()]->show();
}

} // namespace denovka
