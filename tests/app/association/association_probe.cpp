// zkr_association_probe set|remove|query PROGRAM_FOLDER PROGRAM_NAME
// Sets, removes or queries the .zkr association for a program, as the menu command does.
#include "app/association/file_association.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s set|remove|query PROGRAM_FOLDER PROGRAM_NAME\n", argv[0]);
        return 2;
    }
    zkr::AppState state;
    state.programFolder = argv[2];
    const std::string name = argv[3];
    if (std::strcmp(argv[1], "set") == 0)
        zkr::setAssociation(state, name);
    else if (std::strcmp(argv[1], "remove") == 0)
        zkr::removeAssociation(state);
    else if (std::strcmp(argv[1], "query") != 0)
        return 2;
    const bool associated = zkr::isAssociated(state, name);
    std::printf("%s\n", associated ? "associated" : "not associated");
    return associated == (std::strcmp(argv[1], "remove") != 0) ? 0 : 1;
}
