#pragma once

// What the levels make and stored progress remembers. They are here, below the levels, because the
// values outlive them in the settings: never renumber one.

namespace orlo {

/// The colour and the designs of the rocket that level 2 builds and level 3 flies.
enum class SEGMENT_COLOR { blue, yellow, green, COUNT, NONE };
enum class SHIP_TYPE { ship_01, ship_02, ship_03, COUNT, NONE };

enum class PLANET_TYPE {
  none,
  Mercury,
  Venus,
  Earth,
  Mars,
  Jupiter,
  Saturn,
  Uranus,
  Neptune,
  Pluto,
  COUNT,
};

enum class ROBOT_TYPE { none, robot_1, robot_2, robot_3, robot_4, robot_5, robot_6, COUNT };

enum class CONSTELLATION_TYPE {
  none,
  Aquarius,
  Aries,
  Bear,
  Cancer,
  Capricorn,
  Fish,
  Libra,
  Lion,
  Sagittarius,
  Scorpio,
  Taurus,
  Twins,
  Virgo,
  COUNT,
};

enum class TOY_TYPE { none, Alien, Bear, Dino, Duck, Goat, Rabbit, Sheep };

}  // namespace orlo
