#pragma once

#include <QDialog>

namespace denovka {

// The about box.
class TAboutBox final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TAboutBox)

public:
    explicit TAboutBox(QWidget *parent);
};

} // namespace denovka
