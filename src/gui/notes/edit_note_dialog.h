#pragma once

#include <QDialog>

namespace denovka {

// Editing of the current note.
class Tpozn_uprav final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tpozn_uprav)

public:
    explicit Tpozn_uprav(QWidget *parent);
};

} // namespace denovka
