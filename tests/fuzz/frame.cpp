#include "platform/remote/Frame.h"

#include "platform/data/DataSet.h"
#include "tests/fuzz/Fuzz.h"

/// A frame that decodes encodes to a stable form, and is safe to take for a table or for parameters.
void Fuzz(const QByteArray& input)
{
    const Variant value = DecodeFrame(input);
    const QByteArray frame = EncodeFrame(value);
    Require(WithoutRaising([&] { return EncodeFrame(DecodeFrame(frame.sliced(sizeof(quint32)))); }) == frame);

    if (value.Elements().size() != 2) {
        for (const Param& param : ParamsFromVariant(value))
            SqlLiteral(param.Value);
        return;
    }
    DataSet rows;
    rows.Load(TableFromVariant(value));
    for (const Field* field : rows.Fields())
        field->DisplayText();
}
