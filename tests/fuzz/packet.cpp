#include "platform/data/ClientDataSet.h"
#include "platform/data/XmlPacket.h"
#include "tests/fuzz/Fuzz.h"

/// A packet that loads can be written, and then reads back the same.
void Fuzz(const QByteArray& input)
{
    ClientDataSet loaded;
    loaded.Load(ReadPacket(input));

    ClientDataSet copy;
    WithoutRaising([&] { copy.SetXMLData(loaded.XMLData()); });
    Require(copy.ToTable().Rows == loaded.ToTable().Rows);
}
