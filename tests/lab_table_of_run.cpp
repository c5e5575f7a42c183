// Flies runs one after another as the desktop lab sees them and writes the
// last one's passage table as its Export table writes it, the earlier runs
// kept: the reference the browser edition's download is checked against.
//   lab_table_of_run FILE PARTICLE VOLTS [PARTICLE VOLTS ...]
// PARTICLE as helixar-orbit names it, or "window" for the window's proton.
#include "lab_export.h"
#include "lab_record.h"
#include "session.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Quiet : helixar::SessionView {
    void drawPass(const helixar::ParameterSet&, float, float, float) override {}
};

}  // namespace

int main(int argc, char** argv) {
    using namespace helixar;
    QCoreApplication app(argc, argv);
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: lab_table_of_run FILE PARTICLE VOLTS [PARTICLE VOLTS ...]\n");
        return 2;
    }
    Quiet view;
    Session session(view);
    LabRecord record;
    session.watch().add(record);
    session.showApparatus();
    for (int i = 2; i + 1 < argc; i += 2) {
        std::optional<Particle> particle;
        for (const ParticleData& data : Particles())
            if (std::string(data.key) == argv[i] || (std::string(argv[i]) == "window" && !*data.key))
                particle = data.particle;
        if (!particle || !session.setChoice({*particle, float(std::atof(argv[i + 1]))})) {
            std::fprintf(stderr, "lab_table_of_run: cannot fly %s at %s V\n", argv[i], argv[i + 1]);
            return 2;
        }
        if (!session.controls().run) session.reset();
        if (session.run()) session.startRun();
        session.advance([](int) { return false; });
    }
    session.watch().remove(record);
    const SaveResult saved = ExportTable(QString::fromLocal8Bit(argv[1]), *record.finished(), record.kept());
    if (!saved.ok) std::fprintf(stderr, "lab_table_of_run: %s\n", qPrintable(saved.reason));
    return saved.ok ? 0 : 1;
}
