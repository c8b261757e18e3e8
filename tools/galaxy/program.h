// What both executables of zenorama-galaxy share, the small front end and the full tool:
// the name in their messages and their exit codes. No Qt here: the front end links none.
#pragma once

// The name in messages and the usage, whichever executable prints them.
inline constexpr char kProgram[] = "zenorama-galaxy";

// Exit codes of every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitGalaxyError = 1; // a galaxy cannot be read or written
inline constexpr int kExitUsage = 2;
// check and diff answer a question: 0 no (nothing found, equal), 1 yes, 2 they could not
// tell (a galaxy cannot be read), as diff and cmp do.
inline constexpr int kExitFound = 1;
inline constexpr int kExitTrouble = 2;
