// The record of one measured sample: identity, date, tristimulus values, the values the
// meter sends about its own standard, and every quantity derived from X, Y, Z.
// Fixed names: the fields are the project file's values in its order (its header line names them).
#pragma once

namespace store {

inline constexpr int kNameBytes = 32;  // 31 bytes of GBK text and the terminating NUL

struct Sample {
    int number;             // sequence number of the project line the record came from
    char name[kNameBytes];  // NUL-terminated GBK bytes; empty marks a deleted slot
    int year;
    int month;
    int day;
    double X, Y, Z;  // tristimulus values, percent scale
    // What the meter sends about its own standard; never stored in a project file.
    double stdL, stdA, stdB;  // its CIE L*, a*, b*
    double stdl, stda, stdb;  // its Hunter l, a, b
    double dE;                // its CIE total difference
    double dEh;               // its Hunter total difference
    // Derived fields, in the order the project file prints them.
    double x, y;
    double Lstar, astar, bstar, dLstar, dastar, dbstar, dEstar;
    double l, a, b, dl, da, db, de;
    double C, dC, H, dH, degs, ssr, def, gs;
    double r457, wg, tw, wh;
    double gw, ws, wb, wy;
    // The original record ends in a 1000-byte block that carries no data; it is left out so
    // a loaded table costs a few hundred bytes a sample.
};

}  // namespace store
