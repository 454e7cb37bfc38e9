/*
 * Holds the credits screen's thirteen-line text in one function-local static string. The string is
 * built on the first call and returned by reference, so every caller shares the same text.
 */
#include "app/Credits.h"

const std::string& creditsText() {
  // The lines are joined by newline characters, and the last line has none, so the text ends
  // without a trailing newline.
  static const std::string text =
      "Halvoria was made with the help of many.\n"
      "Thank you to the designer who drew\n"
      "the dots, the rings and the tones,\n"
      "to the programmer who set them moving,\n"
      "to the artist who gave each screen its light,\n"
      "to the composer who tuned every tone,\n"
      "to the translators of its seven tongues,\n"
      "to the testers who played every level,\n"
      "to the friends who listened to every idea,\n"
      "to the families who waited while we worked,\n"
      "to the makers of the tools we built it with,\n"
      "and to you, for letting the bursts meet.\n"
      "Thank you all, from the bottom of our hearts.";
  return text;
}
