#pragma once

#include "platform/ui/BoundControl.h"

class QToolButton;

/// The buttons that move through a dataset and, unless the property movesOnly is set, edit it.
class TVNavegador : public QWidget, public BoundControl {
    Q_OBJECT

public:
    enum Buttons { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel };

    explicit TVNavegador(QWidget* parent = nullptr);

    void Bind(SDataSource& source) override;
    QToolButton* Button(Buttons button) const { return buttons_[button]; }

signals:
    /// After the button has done its work; not when that failed, or the user declined to delete.
    void Clicked(TVNavegador::Buttons button);

private:
    void Press(Buttons button);
    void EnableButtons();

    QList<QToolButton*> buttons_;
};
