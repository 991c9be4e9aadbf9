/*
 * Packs a folder of tables into a database under the RequireShippedContent rule, returning 2 on
 * wrong usage and 1 on failure.
 */
#include <iostream>

#include "data/catalogue/content_rules.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pack_tables TABLES_FOLDER DATABASE\n";
        return 2;
    }
    try {
        PackTables(argv[1], argv[2], RequireShippedContent);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
