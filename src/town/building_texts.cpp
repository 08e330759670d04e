// The texts of the buildings. A row holds at most twelve full-width
// characters (a half-width one counts half), so that it fits between the
// text's left edge at x 336 and the frame at x 608. A greeting has the
// building's caption in row 0, row 1 empty and the greeting from row 2 on;
// a conversation or a page prompt starts in row 0.
#include "town/building_texts.h"

#include "town/building_rules.h"

// The names are joined into the captions at compile time.
#define DOCTOR "ヨハン"
#define ARMOURER "ガストン"
#define HOSTESS "ローザ"
#define EXCHANGE_KEEPER "マーサ"
#define FORTUNE_TELLER "イザベラ"
#define CHIEF "ハンス"
#define STORYTELLER "エルダ"

const char* const kDoctorName = DOCTOR;
const char* const kArmourerName = ARMOURER;
const char* const kHostessName = HOSTESS;
const char* const kExchangeKeeperName = EXCHANGE_KEEPER;
const char* const kFortuneTellerName = FORTUNE_TELLER;
const char* const kChiefName = CHIEF;
const char* const kStorytellerName = STORYTELLER;

namespace {

struct KeyedText {
    int key;
    int talk_state;
    TextBlock block;
};

const KeyedText kTexts[] = {
    // Hospital: the doctor of the town, the one who is always in a hurry.
    {kKeyHospital, 0,
     {DOCTOR "の病院", "",
      "やあ、こんにちは。",
      "傷の治療なら任せなさい。",
      "薬も置いてあるよ。",
      "ただし急患が最優先だよ。"}},

    // Weapon shop.
    {kKeyWeaponShop, 0,
     {"武器の店　げんこつ屋", "",
      "へい、らっしゃい！",
      "うちの武器は頑丈だぜ。",
      "さあ、どれにする？", ""}},

    // Armour shop: greeting, the keeper's talk, the armour and shield prompts.
    {kKeyArmourShop, 0,
     {"防具の店　こうら屋", "",
      "いらっしゃい。",
      "腕だけでは生き残れんぞ。",
      "守りも固めていきな。", ""}},
    {kKeyArmourShop, 1,
     {"盗賊と戦うつもりなら、",
      "まず鎧を買っていきな。",
      "奴らは金の武具に目がなく",
      "片っ端から盗むそうだ。", "", ""}},
    {kKeyArmourShop, 2,
     {"うちの鎧は一級品だ。",
      "どれも自信作だぜ。", "", "", "", ""}},
    {kKeyArmourShop, 3,
     {"剣士たるもの、盾は必須。",
      "いい盾をそろえてるよ。", "", "", "", ""}},

    // Bar: the hostess, the silver-haired woman, the one-eyed woman (before
    // the ring, handing it over, afterwards).
    {kKeyBar, 0,
     {"酒場　ラウンジ・" HOSTESS, "",
      "いらっしゃいませ。",
      "ゆっくりしていってね。", "", ""}},
    {kKeyBar, 1,
     {"近ごろ盗賊があちこちを",
      "荒らし回っているのよ。",
      "それで町の自警団が、",
      "盗賊狩りを始めたそうよ。",
      "剣士さんも加わったら？",
      "お給金はいいらしいわよ。"}},
    {kKeyBar, 2,
     {"ねえ、知ってる？",
      "草原のどこかに、",
      "とてもおいしい実のなる",
      "木があるんですって。",
      "一度でいいから、",
      "食べてみたいわあ。"}},
    {kKeyBar, 3,
     {"夫の誕生日に贈るはずの",
      "ルビーの指輪を、",
      "なくしてしまったの。",
      "きっと盗賊のしわざよ。",
      "あの人になんて言えば",
      "いいのかしら……。"}},
    {kKeyBar, 4,
     {"あっ、その指輪！",
      "わたしの指輪だわ！",
      "見つけてくれたのね。",
      "お礼に1500Gあげるわ。",
      "本当にありがとう！", ""}},
    {kKeyBar, 5,
     {"指輪のこと、ありがとう。",
      "でも、交換所のおかみが",
      "わたしの落とした指輪を",
      "売っていたなんて……。",
      "ひどい話だわ。", ""}},

    // Exchange: greeting, the keeper's talk, the selling and buying prompts.
    {kKeyExchange, 0,
     {EXCHANGE_KEEPER "の交換所", "",
      "いらっしゃい。",
      "旅で見つけた品物は、",
      "何でも買い取るよ。",
      "掘り出し物もあるからね。"}},
    {kKeyExchange, 1,
     {"言っとくけど、うちは",
      "盗品なんか扱わないよ。",
      "盗賊とも関係ないからね。",
      "ただし、拾った物は",
      "あたしの物さ。",
      "珍しい品なら高く買うよ。"}},
    {kKeyExchange, 2,
     {"買い取れるのは、",
      "この品物だけだよ。", "", "", "", ""}},
    {kKeyExchange, 3,
     {"さあ、何を買うんだい？",
      "そういえばこの前、",
      "金の鎧を黒マントの怪しい",
      "男に売ったっけねえ。", "", ""}},

    // Fortune teller: greeting, "come back equipped", the crystal, the request again.
    {kKeyFortuneTeller, 0,
     {"占い師　" FORTUNE_TELLER, "",
      "よく来てくれました。",
      "あなたが来ることは、",
      "占いで分かっていました。",
      "話を聞いてください。"}},
    {kKeyFortuneTeller, 1,
     {"この国に恐ろしい災いが",
      "迫っています。",
      "それを防げるのは、",
      "特別な力を持つ剣士だけ。",
      "剣士の身なりを整えたら、",
      "また来てください。"}},
    {kKeyFortuneTeller, 2,
     {"このクリスタルを",
      "持っていってください。",
      "草原の先の村に住む叔母、",
      "語り部" STORYTELLER "を訪ねて。", "", ""}},
    {kKeyFortuneTeller, 3,
     {"草原の先の村の語り部、",
      STORYTELLER "を訪ねてください。",
      "この国の運命は、",
      "あなたにかかって",
      "いるのです。", ""}},

    // Village chief: greeting, the stolen bell, the bell returned, thanks again.
    {kKeyVillageChief, 0,
     {"村長　" CHIEF, "",
      "ようこそ、旅の方。",
      "わしがこの村の村長じゃ。", "", ""}},
    {kKeyVillageChief, 1,
     {"村の宝、魔除けの金の鈴を",
      "盗賊に盗まれてしもうた。",
      "旅の方、どうか",
      "鈴を取り戻しては",
      "くれんかのう。", ""}},
    {kKeyVillageChief, 2,
     {"おお、それはまさしく",
      "村の金の鈴じゃ！",
      "よくぞ取り戻してくれた。",
      "村を代表して礼を言うぞ。",
      "少ないが、2000Gじゃ。",
      "受け取ってくだされ。"}},
    {kKeyVillageChief, 3,
     {"本当に助かったわい。",
      "鈴が戻ってからは、",
      "魔物も寄りつかんのじゃ。", "", "", ""}},

    // Storyteller, the fortune teller's aunt: who is there, go home, the
    // temple key, the book.
    {kKeyStoryteller, 0,
     {"語り部　" STORYTELLER, "",
      "誰じゃ、そこにおるのは？", "", "", ""}},
    {kKeyStoryteller, 1,
     {"この村の者ではないな。",
      "よそ者に話すことはない。",
      "さっさとお帰り。", "", "", ""}},
    {kKeyStoryteller, 2,
     {"そのクリスタルは、",
      "姪の" FORTUNE_TELLER "の物じゃな。",
      "ならば、この神殿のカギを",
      "おまえさんに託そう。", "", ""}},
    {kKeyStoryteller, 3,
     {"そのカギは、北の山道の",
      "先にある神殿の扉を開く。",
      "神殿である本を見つけたら",
      "わしのところへ",
      "持ってきておくれ。", ""}},
};

const TextBlock kEmpty = {{"", "", "", "", "", ""}};

}  // namespace

const TextBlock& BuildingText(int key, int talk_state) {
    // The hospital and the weapon shop have nothing to talk about: their
    // greeting stays whatever happens.
    if (key == kKeyHospital || key == kKeyWeaponShop) talk_state = 0;
    for (const KeyedText& t : kTexts) {
        if (t.key == key && t.talk_state == talk_state) return t.block;
    }
    return kEmpty;
}
