// Writing and reading the population as an XML data packet, beside a bare reader that visits every attribute.

#include "bench/Data.h"
#include "bench/Desk.h"
#include "bench/Pairs.h"
#include "bench/Results.h"
#include "platform/data/XmlPacket.h"
#include "suite/server/database/Sqlite.h"

#include <QXmlStreamReader>

#include <benchmark/benchmark.h>

namespace {

struct Packet {
    explicit Packet(int rows)
        : Population(SqliteConnection(Data::Population(rows)).Select(Data::PopulationSql())),
          Text(WritePacket(Population))
    {
    }
    // Must stay declared before Text: members are initialized in this order, and Text is written
    // from it.
    Table Population;
    QString Text;
    /// What the last work made, which is let go untimed.
    Table ReadBack;
    QString Written;
};

} // namespace

void AddPackets()
{
    for (const int rows : {10'000, 100'000}) {
        const Results::Fixture<Packet> packet;
        // The three works share one Packet per size. Only the first call builds it; later calls
        // just empty the previous results, so that freeing a large table or text falls outside the
        // timing.
        const auto prepare = [packet, make = packet.Once(rows)] {
            make();
            packet->ReadBack = {};
            packet->Written.clear();
        };
        Results::Add(Pairs::WritePacket(rows), 2,
                     {[packet] { packet->Written = WritePacket(packet->Population); }, prepare});
        Results::Add(Pairs::ReadPacket(rows), 2,
                     {[packet, rows] {
                          packet->ReadBack = ReadPacket(packet->Text);
                          // The row count is the only check on what was read, and it's cheap
                          // enough to stay within the timing.
                          Require(packet->ReadBack.Rows.size() == rows, "Rows went missing");
                      },
                      prepare});
        Results::Add(Pairs::BareRead(rows), 2,
                     {[packet] {
                          // The lower bound for ReadPacket: the same text is parsed and each
                          // attribute value is visited, but no table is built.
                          QXmlStreamReader reader(packet->Text);
                          qsizetype characters = 0;
                          while (!reader.atEnd()) {
                              if (reader.readNext() != QXmlStreamReader::StartElement)
                                  continue;
                              // Const: a loop over a list that may change copies it first.
                              const QXmlStreamAttributes attributes = reader.attributes();
                              for (const QXmlStreamAttribute& attribute : attributes)
                                  characters += attribute.value().size();
                          }
                          // atEnd() also turns true on an error, so without this check broken text
                          // would pass for a very fast read.
                          Require(!reader.hasError(), reader.errorString());
                          // Keeps the compiler from dropping the sum, and with it the work that
                          // produces it.
                          benchmark::DoNotOptimize(characters);
                      },
                      prepare});
    }
}
