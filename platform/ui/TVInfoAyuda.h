#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

class QLabel;

/// Turns labels into links to other programs of the suite.
class TVInfoAyuda : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Pairs labels and paths by position. A label whose path is blank or missing is a plain label (again).
    void AsignarEventosMouseDown(const QList<QLabel*>& labels, const QStringList& paths);
    /// Has the label's program started with one argument "key=value" per key ("a;b"). The values are those of
    /// the columns in the dataset that the label's buddy is bound to.
    void CrearLlavesInformacion(const QString& keys, const QString& columns, QLabel* label);

    bool IsLink(const QLabel* label) const { return !links_.value(label).Path.isEmpty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Link {
        QString Path;
        QStringList Keys;
        QStringList Columns;
    };

    void Follow(const QLabel& label) const;

    QHash<const QLabel*, Link> links_;
};
