#pragma once

#include <QDialog>

namespace denovka {

// Creating a note.
class Tnova_pozn final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tnova_pozn)

public:
    explicit Tnova_pozn(QWidget *parent);
};

} // namespace denovka
