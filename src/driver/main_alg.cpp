// tapelist-alg: listings in algebraic MADL mnemonics.
#include "driver/run.h"

int main(int argc, char** argv) {
    return tapelist::runProgram({"tapelist-alg", tapelist::kMadlDialect}, argc, argv);
}
