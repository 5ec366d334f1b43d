/*
 * Keeps one entry per label in links_, with a program path and the keys and columns for its
 * arguments, and watches the labels through an event filter. A left press on an enabled link reads
 * the values from the dataset behind the label's buddy and starts the program. The two set-up
 * methods fill different parts of the same entry, so they may be called in either order.
 */
#include "platform/ui/TVInfoAyuda.h"

#include "platform/runtime/Events.h"
#include "platform/runtime/Format.h"
#include "platform/ui/BoundControl.h"
#include "platform/ui/Prompts.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

void ShowAsLink(QLabel& label, bool link)
{
    QFont font = label.font();
    font.setUnderline(link);
    label.setFont(font);

    // A fresh palette sets no role, so a label that stops being a link goes back to its inherited
    // colours.
    QPalette colours;
    if (link)
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            colours.setBrush(group, QPalette::WindowText, colours.link());
    label.setPalette(colours);
    label.setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

} // namespace

void TVInfoAyuda::AsignarEventosMouseDown(const QList<QLabel*>& labels, const QStringList& paths)
{
    for (qsizetype place = 0; place < labels.size(); ++place) {
        QLabel* label = labels[place];
        // Past the end of the paths value() gives an empty string, which makes the label a plain
        // one.
        links_[label].Path = paths.value(place).trimmed();
        ShowAsLink(*label, IsLink(label));
        // Qt keeps a filter once per object, so calling this again for a label doesn't double its
        // clicks.
        label->installEventFilter(this);
    }
}

void TVInfoAyuda::CrearLlavesInformacion(const QString& keys, const QString& columns, QLabel* label)
{
    links_[label].Keys = keys.split(';');
    links_[label].Columns = columns.split(';');
}

bool TVInfoAyuda::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return false;

    // The cast relies on this filter being installed on labels alone.
    const auto* label = static_cast<QLabel*>(watched);
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton || !label->isEnabled() || !IsLink(label))
        return false;
    Guarded([&] { Follow(*label); });
    return true;
}

void TVInfoAyuda::Follow(const QLabel& label) const
{
    const Link link = links_.value(&label);
    const auto* control = dynamic_cast<BoundControl*>(label.buddy());
    const DataSet* data = control ? control->Data() : nullptr;

    // A key is left out when its column isn't found or is null: with keys "A;B", X = 5 and Y null
    // for columns "X;Y", the program gets just "A=5". Without a bound buddy it starts with no
    // arguments.
    QStringList arguments;
    for (qsizetype place = 0; data && place < link.Keys.size(); ++place)
        if (const Field* field = data->FindField(link.Columns.value(place)); field && !field->IsNull())
            arguments << link.Keys[place] + '=' + field->Trimmed();

    if (!StartProgram(link.Path, arguments))
        throw Exception(Format("No fue posible iniciar el programa %s.", link.Path));
}
