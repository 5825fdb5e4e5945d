#pragma once

#include <QDialog>

namespace denovka {

// Search of name days by name or by day.
class TForm_jmena final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm_jmena)

public:
    explicit TForm_jmena(QWidget *parent);
};

} // namespace denovka
