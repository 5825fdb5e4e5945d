#pragma once

#include <QDialog>

namespace denovka {

// The month calendar.
class TForm2 final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm2)

public:
    explicit TForm2(QWidget *parent);
};

} // namespace denovka
