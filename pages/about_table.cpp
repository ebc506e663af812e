// About dialog and window texts.
#include "pages/about_table.h"

namespace hdb::pages {

const AboutTable& aboutTable() {
    // Built on the first call and kept until the program ends, so a caller may hold on to the
    // reference and to the views, which point into string literals. The designators must follow
    // the member order of AboutTable. A line without .colour takes TextColour::window. The two
    // literals of .notice join with no break between them, while .memo carries its own line
    // breaks.
    static const AboutTable table{
        .title = "关于本软件...",
        .closeCaption = "关闭",
        .pictureHint = "我是帅哥，请DoubleClick me!",
        .lines =
            {
                {.name = "ProductName", .text = "产品名称: 衡度宝", .at = {88, 16}},
                {.name = "Version",
                 .text = "版本:     0.81β",
                 .at = {88, 40},
                 .colour = TextColour::black},
                {.name = "Label1",
                 .text = "献给每一位较真到最后一位小数的人",
                 .at = {149, 64},
                 .colour = TextColour::blue},
                {.name = "Label2",
                 .text = "作者: 衡度宝开发组    意见与建议请在项目主页留言",
                 .at = {31, 164}},
            },
        .notice = "本软件为免费软件，欢迎复制与分发。换算结果仅供参考，作者不对"
                  "因使用本软件造成的任何损失负责。",
        .comments = "注释: 本软件提供了常用计量法定单位与非法定单位的转换。",
        .memo = "工欲善其事，必先利其器。——《论语·卫灵公》\n"
                "不以规矩，不能成方圆。——《孟子·离娄上》\n"
                "白日依山尽，黄河入海流。\n"
                "欲穷千里目，更上一层楼。——王之涣《登鹳雀楼》",
        .memoName = "引语",
    };
    return table;
}

const WindowTexts& windowTexts() {
    // A member left out here becomes an empty view, so a new text in WindowTexts needs its entry
    // as well. .digitsCount is a pattern: with 6 put in for "%1" it reads "6 位".
    static const WindowTexts texts{
        .title = "衡度宝",
        .bannerText = "衡度宝 · 单位换算",
        .aboutName = "关于本软件",
        .aboutHint = "我是谁？",
        .exitCaption = "退出",
        .exitHint = "收工，走人",
        .tabsName = "换算类别",
        .findName = "查找单位或换算",
        .findExample = "例：5尺3寸 换算成 米",
        .findListName = "查找结果",
        .findKeepRecent = "记住最近的查询",
        .findClearRecent = "清除最近的查询",
        .writingMenu = "数字",
        .writingClassic = "经典",
        .writingExact = "精确：九位小数",
        .writingDigits = "精确：有效数字",
        .digitsCount = "%1 位",
    };
    return texts;
}

} // namespace hdb::pages
