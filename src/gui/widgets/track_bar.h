#pragma once

#include <QSlider>

namespace denovka {

// A horizontal slider whose handle can be hidden: the groove stays, but without a handle there is
// nothing to drag, click or move by keys.
class TrackBar final : public QSlider
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrackBar)

public:
    explicit TrackBar(QWidget *parent = nullptr);

    void setSliderVisible(bool visible);
    bool sliderVisible() const { return m_sliderVisible; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_sliderVisible = true;
};

} // namespace denovka
