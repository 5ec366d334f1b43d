#include "module/DNmTrasg.h"
#include "tests/fuzz/Fuzz.h"

namespace {

QList<ClientDataSet*> Templates(TDtmNmTrasg& data)
{
    return {&data.CdsBiEmple, &data.CdsNmContr, &data.CdsNmDecon,
            &data.CdsNmHocof, &data.CdsNmCuent, &data.CdsNmDisev};
}

} // namespace

/// Each template opens a saved file as the module does, with its declared fields and indexes; whatever
/// opens must save, and then open again the same.
void Fuzz(const QByteArray& input)
{
    static TDtmNmTrasg opened;
    static TDtmNmTrasg reopened;
    const QList<ClientDataSet*> first = Templates(opened);
    const QList<ClientDataSet*> second = Templates(reopened);
    for (qsizetype index = 0; index < first.size(); ++index) {
        ClientDataSet& loaded = *first[index];
        loaded.CreateDataSet();
        try {
            loaded.SetXMLData(input);
        } catch (const Exception&) {
            continue;
        }
        ClientDataSet& copy = *second[index];
        copy.CreateDataSet();
        WithoutRaising([&] { copy.SetXMLData(loaded.XMLData().toUtf8()); });
        Require(copy.ToTable().Rows == loaded.ToTable().Rows);
    }
}
