#pragma once

namespace skyrend {

class CoinsGUI;
class Engine;
class MainMenuGUI;
class ShopGUI;
class ShopHandler;

ShopGUI& buildHangar(Engine& engine, const ShopHandler& shop);
CoinsGUI& buildCoinShop(Engine& engine);
/// Happy hours and the two seasonal planes: their buttons and panels on the main menu.
void buildOffers(MainMenuGUI& menu, const ShopHandler& shop);

}  // namespace skyrend
