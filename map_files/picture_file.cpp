/*
 * Refuses "-" before anything is opened; other paths go to WriteOutput.
 */
#include "picture_file.h"

#include "output_file.h"

std::string WritePicture(const std::string& path, std::string_view bytes) {
    return path == "-" ? std::string("a picture is not written to standard output")
                       : WriteOutput(path, bytes);
}
