#pragma once

// A form declares a bound control as a promoted widget, and names what it shows in dynamic properties:
//
//     <widget class="BoundEdit" name="DBEcod_carg">
//      <property name="dataSource" stdset="0"><string notr="true">DtsNmContr</string></property>
//      <property name="dataField" stdset="0"><string notr="true">COD_CARG</string></property>
//     </widget>
//     ...
//     <customwidget>
//      <class>BoundEdit</class><extends>QLineEdit</extends><header>platform/ui/BoundEdit.h</header>
//     </customwidget>
//
//     class            extends      properties besides dataSource
//     BoundEdit        QLineEdit    dataField; Qt's readOnly
//     BoundDateEdit    QLineEdit    dataField, calendarName; Qt's readOnly
//     BoundCheckBox    QCheckBox    dataField
//     BoundRadioGroup  QGroupBox    dataField, columns (a number); no layout and no children
//     BoundComboBox    QComboBox    dataField
//     TVorelaDBgrid    QTableView   columns, editableColumns (both "A;B")
//     TVNavegador      QWidget      movesOnly (a Boolean)
//
// Each header is named after its class. The code gives radio groups and combos their choices, and then calls
// BindControls once.

#include "platform/data/SDataSource.h"

#include <QWidget>

/// What every control that shows a data source has in common. Showing never writes.
class BoundControl {
public:
    Q_DISABLE_COPY_MOVE(BoundControl)

    /// Once, after the control's properties are set. Raises when they name a field that the dataset lacks.
    virtual void Bind(SDataSource& source);
    /// Null while it is unbound, or its source has no dataset.
    DataSet* Data() const { return source_ ? source_->Data() : nullptr; }

protected:
    explicit BoundControl(QWidget& widget) : widget_(widget) {}
    virtual ~BoundControl() = default;

    /// The dataset, while it is open.
    DataSet* OpenData() const;
    /// Raises when the dataset's fields are known and that is none of them.
    void RequireField(const QString& name) const;

    QWidget& widget_;

private:
    QPointer<SDataSource> source_;
};

/// A control that shows one field of the current record.
class FieldControl : public BoundControl {
public:
    void Bind(SDataSource& source) override;
    /// Null while the dataset is closed: the control is then blank and takes no input.
    Field* BoundField() const;

protected:
    using BoundControl::BoundControl;

    virtual void ShowField() = 0;
    /// Puts the dataset in edit and assigns the value, unless the field holds it already. False when it was
    /// refused: its message has been shown. Either way the control shows the field afterwards.
    bool Write(const Variant& value);

private:
    QString fieldName_;
};

/// Binds every control inside the root that has a dataSource. Raises on an unknown source or field.
void BindControls(QWidget& root, const QList<SDataSource*>& sources);
