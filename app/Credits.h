#pragma once
// The text of the credits screen: thirteen lines thanking the people who made and helped the game.
#include <string>

const std::string& creditsText();
